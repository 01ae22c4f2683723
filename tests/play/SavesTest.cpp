#include "base/localStorage/LocalStorage.h"
#include "base/localStorage/LocalStorageService.h"
#include "base/sound/SoundService.h"
#include "base/sound/Sounds.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/backend/GameBackendModel.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct MemoryModule : ILocalStorageModule {
    bool supported = true;
    StringMap<std::string> entries;

    bool isSupported() const override { return supported; }
    void saveData(std::string_view saveId, std::string_view bytes) override { entries[std::string(saveId)] = bytes; }
    void removeData(std::string_view saveId) override { entries.erase(std::string(saveId)); }
    void setAside(std::string_view saveId, std::string_view) override { removeData(saveId); }

    std::optional<std::string> loadData(std::string_view saveId) override {
        const auto entry = entries.find(saveId);
        return entry == entries.end() ? std::nullopt : std::optional(entry->second);
    }
};

TEST(LocalStorage, SavesReachEverySupportedModuleAndTheFirstWithAValueAnswers) {
    MemoryModule unsupported, first, second;
    unsupported.supported = false;
    unsupported.entries["key"] = "stale";
    LocalStorageService storage;
    for (MemoryModule* module : {&unsupported, &first, &second})
        storage.registerModule(*module);

    storage.saveString("key", "true");
    EXPECT_EQ(second.entries["key"], "true");
    second.entries["key"] = "second";
    EXPECT_EQ(storage.loadString("key"), "true");
    first.entries["key"] = "";
    EXPECT_EQ(storage.loadString("key"), "second");

    storage.saveObject("key", AccountInfoVO{"id"});
    for (const std::string_view useless : {amf::NULL_BYTES, std::string_view("\x0A")}) {
        first.entries["key"] = useless;
        EXPECT_EQ(storage.loadObject<AccountInfoVO>("key"), AccountInfoVO{"id"});
    }
    EXPECT_EQ(storage.loadObject<SessionStatsVO>("key"), std::nullopt);
    storage.saveObject("key", nullptr);
    EXPECT_EQ(storage.loadObject<AccountInfoVO>("key"), std::nullopt);
    EXPECT_EQ(second.entries["key"], amf::NULL_BYTES);

    storage.removeData("key");
    EXPECT_EQ(storage.loadString("key"), std::nullopt);
    EXPECT_EQ(unsupported.entries["key"], "stale");
}

using Saves = GameTest;

TEST_F(Saves, ARestartCountsASessionAndBringsBackWhatWasSaved) {
    EXPECT_EQ(game.get<GameBackendModel>().accountInfoVO.playFabId, std::nullopt);
    game.get<ILocalStorageService>().saveObject(AccountInfoVO::ITEM_ID, AccountInfoVO{"AB12"});
    SessionStatsVO expected = game.get<SessionStatsModel>().sessionStatsVO;
    EXPECT_EQ(expected.sessionAmount, 1);
    EXPECT_NEAR(game.get<SessionStatsModel>().secondsSinceFirstStart(), game.device().time, 0.5);

    expected.firstStartTimestamp -= 5000;
    game.get<SessionStatsModel>().sessionStatsVO = expected;
    game.get<SaveSessionStatsSignal>().dispatch();
    for (expected.sessionAmount = 2; expected.sessionAmount <= 3; ++expected.sessionAmount) {
        game.restart();
        game.skipSplash();
        EXPECT_EQ(game.get<SessionStatsModel>().sessionStatsVO, expected);
    }
    EXPECT_EQ(game.get<GameBackendModel>().accountInfoVO.playFabId, "AB12");
}

TEST_F(Saves, AMuteSettingOutlastsTheBackgroundAndARestart) {
    const auto muted = [] { return std::pair(Sounds::music().isMuted(), Sounds::sfx().isMuted()); };
    game.get<SoundService>().toggleMusicMute();
    EXPECT_EQ(game.get<ELSModule>().loadData(LocalStorage::MUSIC_MUTE), "true");
    game.game().setActive(false);
    EXPECT_EQ(muted(), std::pair(true, true));
    game.game().setActive(true);
    EXPECT_EQ(muted(), std::pair(true, false));

    game.game().setActive(false);
    game.restart();
    game.skipSplash();
    EXPECT_EQ(muted(), std::pair(true, false));

    game.get<SoundService>().toggleMusicMute();
    game.get<SoundService>().toggleSFXMute();
    game.restart();
    game.skipSplash();
    EXPECT_EQ(muted(), std::pair(false, true));
}

TEST_F(Saves, AnUndecodableEntryIsReportedOnceAndCountsAsAFirstStart) {
    game.get<ELSModule>().saveData(LocalStorage::SESSION_STATS, "\x0A\x13");
    game.restart();
    game.skipSplash();
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("\"LOCAL_STORAGE_SESSION_STATS\" is set aside: bad AMF3")));
    EXPECT_TRUE(game.get<SessionStatsModel>().isFirstSession());

    game.restart();
    game.skipSplash();
    EXPECT_FALSE(game.get<SessionStatsModel>().isFirstSession());
}

TEST(SavesWithoutAFolder, TheGameStillStarts) {
    const TempFolder folder;
    TestGame game({.dataFolder = folder.write("file", "") + "/data"});
    game.skipSplash();
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("nothing will be saved"), HasSubstr("embedded backend"),
                                                 HasSubstr("analytics log")));
    EXPECT_EQ(game.device().failure, std::nullopt);
}

} // namespace
} // namespace tormalo
