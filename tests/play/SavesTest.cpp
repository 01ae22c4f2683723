/*
 * Checks what the game keeps from one run to the next and what the player learns when that fails.
 * The storage service is first driven alone, with modules in memory; after that the whole game
 * runs in a harness. Such a test changes a setting or plays a match, restarts the game on the same
 * data folder, and compares the models with what they held before. What is to be compared is
 * copied out ahead of the restart, and the models are fetched again after it. For the failures,
 * the tests spoil entries or files, refuse the process its writes, or name a folder that cannot be
 * created.
 */
#include "base/backend/EmbeddedBackend.h"
#include "base/localStorage/LocalStorage.h"
#include "base/localStorage/LocalStorageService.h"
#include "base/sound/SoundService.h"
#include "base/sound/Sounds.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/backend/GameBackendModel.h"
#include "game/gameplay/historyMode/HistoryModeModel.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/missions/MissionsModel.h"
#include "game/gameplay/stars/StarsModel.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "game/gameplay/tournament/TournamentModel.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"
#include "support/MenuShortcuts.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace tormalo {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps entries in a map that the test can read and change behind the service's back, which is how
// it tells the modules' answers apart.
struct MemoryModule : ILocalStorageModule {
    bool supported = true;
    StringMap<std::string> entries;

    bool isSupported() const override { return supported; }
    bool saveData(std::string_view saveId, std::string_view bytes) override {
        entries[std::string(saveId)] = bytes;
        return true;
    }
    // The comma drops the count that `erase` gives, so removing an absent key succeeds as well.
    bool removeData(std::string_view saveId) override { return entries.erase(std::string(saveId)), true; }
    // The bytes are dropped here, not kept, which fits `keptAside` having nothing to name.
    void setAside(std::string_view saveId, std::string_view) override { removeData(saveId); }
    void keepCopy(std::string_view) override {}
    std::optional<std::string> keptAside() const override { return std::nullopt; }

    std::optional<std::string> loadData(std::string_view saveId) override {
        const auto entry = entries.find(saveId);
        return entry == entries.end() ? std::nullopt : std::optional(entry->second);
    }
};

TEST(LocalStorage, SavesReachEverySupportedModuleAndTheFirstWithAValueAnswers) {
    MemoryModule unsupported, first, second;
    unsupported.supported = false;
    // A value the service must neither answer with nor touch, as the last check of this test
    // confirms.
    unsupported.entries["key"] = "stale";
    LocalStorageService storage;
    for (MemoryModule* module : {&unsupported, &first, &second})
        storage.registerModule(*module);

    storage.saveString("key", "true");
    EXPECT_EQ(second.entries["key"], "true");
    // Both supported modules hold "true" by now; making them differ shows which of them answers.
    second.entries["key"] = "second";
    EXPECT_EQ(storage.loadString("key"), "true");
    first.entries["key"] = "";
    EXPECT_EQ(storage.loadString("key"), "second");

    storage.saveObject("key", AccountInfoVO{"id"});
    // Neither of these entries gives an object, so loading has to go on to the second module,
    // which still holds the account saved above.
    for (const std::string_view useless : {amf::NULL_BYTES, std::string_view("\x0A")}) {
        first.entries["key"] = useless;
        EXPECT_EQ(storage.loadObject<AccountInfoVO>("key"), AccountInfoVO{"id"});
    }
    // The second module's bytes decode, but to another class: asking for the wrong type yields
    // nothing instead of a wrongly filled object.
    EXPECT_EQ(storage.loadObject<SessionStatsVO>("key"), std::nullopt);
    // Saving null overwrites the entry instead of removing it. The key stays in the modules with
    // the bytes for null, and loading reads that as no object.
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

    // An earlier first start than the real one: a restart that stamped the time anew would no
    // longer equal `expected`.
    expected.firstStartTimestamp -= 5000;
    game.get<SessionStatsModel>().sessionStatsVO = expected;
    game.get<SaveSessionStatsSignal>().dispatch();
    // The expected object's own count drives the loop, so each of the two restarts may add one
    // session, 1 to 2 and 2 to 3, and change nothing else.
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
    // Read from the module directly: the setting is written at the toggle, not when the game
    // closes.
    EXPECT_EQ(game.get<ELSModule>().loadData(LocalStorage::MUSIC_MUTE), "true");
    game.game().setActive(false);
    EXPECT_EQ(muted(), std::pair(true, true));
    game.game().setActive(true);
    EXPECT_EQ(muted(), std::pair(true, false));

    // Restarted from the background, where both channels are silent. Were that silence saved as
    // the player's setting, the effects would come back muted.
    game.game().setActive(false);
    game.restart();
    game.skipSplash();
    EXPECT_EQ(muted(), std::pair(true, false));

    // Swaps the two settings, which shows that each is stored on its own and that an unmuted
    // channel is restored too.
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

    // The start before this one has saved fresh statistics in place of the bad entry, so this one
    // finds a session to follow.
    game.restart();
    game.skipSplash();
    EXPECT_FALSE(game.get<SessionStatsModel>().isFirstSession());
}

TEST_F(Saves, ADamagedStoreKeepsTheRunningTournamentAndTheSettingsAtTheNextStart) {
    goHome(game);
    pressAll(game, {"tile_1", "tile_2", "BUTTON_TOURNAMENT", "BUTTON_SELECT"});
    const std::optional<TournamentVO> tournament = game.get<TournamentModel>().tournamentVO;
    ASSERT_TRUE(tournament);
    game.get<SoundService>().toggleMusicMute();
    // A flipped bit in the file's list of free pages, which every entry survives.
    std::fstream(fs::path(game.device().facts().dataFolder) / SealedStore::FILE_NAME,
                 std::ios::in | std::ios::out | std::ios::binary)
        .seekp(36)
        .put('\x01');
    game.restart();
    game.skipSplash();
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("it is kept with the ending .damaged-1")));
    EXPECT_EQ(game.get<TournamentModel>().tournamentVO, tournament);
    EXPECT_TRUE(Sounds::music().isMuted());
}

TEST_F(Saves, AMatchIsKeptAsSoonAsItsResultIsDecided) {
    // Fetches the model at each call, so it can be used on both sides of a restart.
    const auto stars = [&] { return game.get<StarsModel>().getTotalStars(); };
    const auto restart = [&] {
        game.restart();
        game.skipSplash();
    };
    goHome(game);
    const std::vector<int> teams = game.get<FootballTeamModel>().singlePlayerTeams();
    game.startMatch(MatchType::TYPE_ONE_PLAYER, teams[0], teams[1]);
    finishMatchForPlayer(game, 1, 0);
    ASSERT_EQ(game.screen(), "MATCH_RESULT");
    const MatchCountVO counted = game.get<MissionsModel>().lifetimeCounts.matchCountVO;
    EXPECT_EQ(counted.matchesWon, 1U);
    const int starsShown = stars();
    // Nobody has pressed anything on the result screen yet, so the match must have been saved
    // before the player leaves it.
    restart();
    EXPECT_EQ(game.get<MissionsModel>().lifetimeCounts.matchCountVO, counted) << "closed on the result screen";
    EXPECT_EQ(stars(), starsShown);

    // A history match gives way to its map by itself, a few seconds after the whistle.
    goHome(game);
    game.get<StartHistoryMatchSignal>().dispatch({game.get<HistoryModeModel>().events.front(), 0});
    // The screen alone is not enough: the score is set by hand below, so the match must have a
    // team in play first.
    ASSERT_TRUE(game.stepUntil([&] { return game.screen() == "MATCH" && game.get<MatchModel>().activeTeam(); }, 60));
    game.get<MatchModel>().currentMatchVO.scoreVO = {4, 0};
    game.get<ShowResultSignal>().dispatch();
    game.step(1);
    // Still on the pitch a second after the result: the restart below comes before the map, so the
    // save cannot depend on reaching it.
    ASSERT_EQ(game.screen(), "MATCH");
    const int historyStars = stars();
    EXPECT_GE(historyStars, starsShown + 3);
    restart();
    EXPECT_EQ(game.get<HistoryModeModel>().events.front().getGameProgress(0).score, (ScoreVO{4, 0}));
    EXPECT_EQ(stars(), historyStars);

    goHome(game);
    pressAll(game, {"tile_1", "tile_2", "BUTTON_TOURNAMENT", "BUTTON_SELECT", "BUTTON_NEXT_CLASH"});
    finishMatchForPlayer(game, 2, 0);
    ASSERT_EQ(game.screen(), "MATCH_RESULT");
    restart();
    const std::optional<TournamentVO>& tournament = game.get<TournamentModel>().tournamentVO;
    ASSERT_TRUE(tournament);
    EXPECT_EQ(tournament->currentRound, 1) << "the quarter-final was entered and its round played";
}

TEST_F(Saves, WhenNothingCanBeSavedThePlayerIsToldOnceAndTheStarsStay) {
    goHome(game);
    const std::vector<int> teams = game.get<FootballTeamModel>().singlePlayerTeams();
    const auto winAMatch = [&] {
        game.startMatch(MatchType::TYPE_ONE_PLAYER, teams[0], teams[1]);
        finishMatchForPlayer(game, 1, 0);
        game.step(2);
    };
    // As full a disk as can be.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Must come before the limit. By default this signal ends the process at the first write past
    // the limit; ignored, it lets the write fail with an error that the game can handle.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, since an ordinary process that lowers it cannot raise it
    // again, and the usual limit has to return further down.
    const rlimit full{.rlim_cur = 0, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);

    winAMatch();
    EXPECT_THAT(game.popups(), ElementsAre("OkPopupView"));
    EXPECT_TRUE(game.shows("Progress not saved"));
    pressAll(game, {"OK", "NEXT"});
    ASSERT_EQ(game.screen(), "HOME");
    const int stars = game.get<StarsModel>().getTotalStars();
    // The win counts in memory although it has not reached the disk.
    EXPECT_EQ(game.get<MissionsModel>().lifetimeCounts.matchCountVO.matchesWon, 1U);
    EXPECT_TRUE(game.shows(fmt::format("{}/211", stars)));
    winAMatch();
    EXPECT_THAT(game.popups(), IsEmpty()) << "the player is told once a run";
    EXPECT_EQ(game.get<MissionsModel>().lifetimeCounts.matchCountVO.matchesWon, 2U);

    // The reverse order of the set-up: the limit goes first, so that no write meets it while the
    // signal is deadly again.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_THAT(game.takeProblems(), Contains(HasSubstr("\"MissionCounts\" cannot be written")));
    pressAll(game, {"NEXT"});
    // The third win is the first to be written. Reading 3 after the restart shows that the save
    // holds the whole count, with the two wins that failed to reach the disk, and not just the
    // latest one.
    winAMatch();
    game.restart();
    game.skipSplash();
    EXPECT_EQ(game.get<MissionsModel>().lifetimeCounts.matchCountVO.matchesWon, 3U)
        << "the next save that reaches the disk keeps all";
}

TEST_F(Saves, ProgressThatCannotBeReadIsToldWithWhereItIsKeptUnlessTheBackendBringsItBack) {
    goHome(game);
    const std::vector<int> teams = game.get<FootballTeamModel>().singlePlayerTeams();
    game.startMatch(MatchType::TYPE_ONE_PLAYER, teams[0], teams[1]);
    finishMatchForPlayer(game, 1, 0);
    const int stars = game.get<StarsModel>().getTotalStars();
    ASSERT_GT(stars, 0);

    const fs::path folder = game.device().facts().dataFolder;
    // Cuts the key to five bytes and leaves the store as it is; without its key the store's
    // progress is lost all the same.
    const auto damageKey = [&] { fs::resize_file(folder / SealedStore::SECRET_NAME, 5); };
    // Opening the stream empties the file, so nothing of the old store remains under the new
    // bytes.
    const auto damageStore = [&] { std::ofstream(folder / SealedStore::FILE_NAME) << std::string(5000, 'x'); };
    struct Case {
        const char* what;
        std::function<void()> damage;
        bool hasBackendCopy;
        const char* keptAs; ///< Empty when the player is not told.
    };
    // The order matters, as the cases share one data folder. The recovery comes first, while there
    // are stars to bring back; the next case loses them. The number in the ending rises from case
    // to case too: the first takes 1 without the player being told, so the key is kept with 2 and
    // the store with 3.
    const std::vector<Case> cases{
        {"a damaged key, with the backend's copy", damageKey, true, ""},
        {"a damaged key", damageKey, false, "saves.key.damaged-2"},
        {"a damaged store", damageStore, false, "saves.db.damaged-3"},
    };
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.what);
        damage.damage();
        // The backend's file goes before the restart, or the stars would return from it and the
        // player would be told nothing.
        if (!damage.hasBackendCopy)
            fs::remove(folder / EmbeddedBackend::FILE_NAME);
        game.restart();
        game.skipSplash();
        EXPECT_THAT(game.takeProblems(), Contains(HasSubstr("it is kept with the ending")));
        // Looks at the first character, so `keptAs` must not be null.
        if (!*damage.keptAs) {
            EXPECT_THAT(game.popups(), IsEmpty());
            EXPECT_EQ(game.get<StarsModel>().getTotalStars(), stars);
            continue;
        }
        EXPECT_THAT(game.popups(), ElementsAre("OkPopupView"));
        EXPECT_TRUE(game.shows("Progress not read"));
        EXPECT_TRUE(game.shows(fmt::format("Your saved progress could not be read. It is kept aside, untouched, as {}",
                                           (folder / damage.keptAs).string())));
        pressAll(game, {"OK"});
    }
}

TEST(SavesWithoutAFolder, TheGameStillStarts) {
    const TempFolder folder;
    // The data folder would lie beneath a regular file, so no system call can create it, whatever
    // rights the test runs with.
    TestGame game({.dataFolder = folder.write("file", "") + "/data"});
    game.skipSplash();
    // Exactly three problems in this order: the saves, the backend and the log each do without the
    // folder, and none of them stops the start.
    EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("nothing will be saved"), HasSubstr("embedded backend"),
                                                 HasSubstr("analytics log")));
    EXPECT_EQ(game.device().failure, std::nullopt);
}

} // namespace
} // namespace tormalo
