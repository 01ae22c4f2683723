#include "base/backend/PlayFabService.h"
#include "base/localStorage/LocalStorage.h"
#include "base/tracking/Flox.h"
#include "framework/util/Zlib.h"
#include "game/backend/BackendLoginCompleteMacro.h"
#include "game/gameplay/historyMode/HistoryModeSignals.h"
#include "game/gameplay/missions/MissionsConnectors.h"
#include "game/gameplay/missions/MissionsSignals.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "game/gui/screennavigator/ScreenSignals.h"
#include "platform/Base64.h"
#include "platform/Files.h"
#include "platform/SealedStore.h"
#include "platform/SqlFile.h"
#include "support/BackendStandIn.h"
#include "support/GameTest.h"
#include "support/MatchShortcuts.h"

#include <filesystem>

namespace tormalo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view CUSTOM_ID = "0123456789abcdef0123456789abcdef";
constexpr std::string_view SECRET = "DEVELOPER-SECRET-4242";

/// Progress worth that many stars: whole games of the first event, three stars each, then one game with the rest.
HistoryModeProgressVO progressWorth(int stars) {
    // For 5 stars the loop adds a game with {1, 1, 1} and one with {1, 1, 0}, while stars goes 5,
    // 2, -1. Zero stars gives an event without games.
    HistoryModeEventProgressVO event{.id = 1};
    for (; stars > 0; stars -= 3) {
        std::vector<int> won(3, 0);
        for (int star = 0; star < std::min(stars, 3); ++star)
            won[star] = 1;
        // The score is the same in each game, so two results worth the same stars are identical
        // until a test changes the goals.
        event.group.push_back({.score = ScoreVO{.home = 1}, .stars = won});
    }
    return {.eventProgress = {event}};
}

// Encodes as AMF, then zlib, then Base64; starsOf() undoes the steps in reverse. It serves for any
// type with a codec, here history progress and mission counts.
template <class Progress>
std::string recordOf(const Progress& progress) {
    return encodeBase64(zlibCompress(amf::Codec<Progress>::encode(progress)));
}

/// What a history record is worth.
int starsOf(const std::string& record) {
    // A record that fails at one of the steps makes value() throw, so it fails the test instead of
    // passing for zero stars.
    const auto progress =
        amf::Codec<HistoryModeProgressVO>::decode(zlibUncompress(decodeBase64(record).value(), 1 << 20).value());
    int stars = 0;
    for (const HistoryModeEventProgressVO& event : progress.value().eventProgress)
        for (const auto& games : {event.group, event.finals})
            for (const HistoryModeEventGameProgressVO& game : games)
                stars += game.getStars();
    return stars;
}

/// The keys of the entries that the store in that folder has set aside.
std::vector<SqlRow> keysSetAside(const std::string& dataFolder) {
    SqlFile store(dataFolder + "/" + std::string(SealedStore::FILE_NAME));
    // SQLite reports an error when a missing table is selected from, so the table is looked up
    // first. A store that has set nothing aside may lack it and gives an empty list.
    if (store.run("SELECT name FROM sqlite_master WHERE name = 'set_aside'").empty())
        return {};
    return store.run("SELECT key FROM set_aside");
}

// Whose account the local save names before the run: nobody's, the one the login will find, or a
// different one.
enum class Tag { NONE, OWN, OTHER };

// The server is optional so that emplace() can put a newly built one in its place for each round
// of a table test. The old server's accounts and calls go with it, and so does every reference
// that accountWorth() returned.
struct BackendTest : testing::Test {
    std::optional<BackendStandIn> server{std::in_place};
    TempFolder folder;

    // Reads the server's address at the time of the call, so settings made before server.emplace()
    // may point to a server that is gone.
    Settings hosted() const {
        Settings settings;
        settings.playFab = {.titleId = std::string(BackendStandIn::TITLE_ID),
                            .developerSecretKey = std::string(SECRET),
                            .baseUrl = server->url()};
        return settings;
    }

    /// Leaves a save on the device, as an earlier run would have.
    void saveLocally(int stars, std::optional<std::string> tag, const std::string& dataFolder = {}) {
        TestGame earlier({.dataFolder = dataFolder.empty() ? folder.path() : dataFolder});
        auto& storage = earlier.get<ILocalStorageService>();
        storage.saveString(LocalStorage::PLAY_FAB_CUSTOM_ID, CUSTOM_ID);
        storage.saveObject(HistoryModeProgressVO::ITEM_ID, progressWorth(stars));
        // The entry is written even without a tag: an untagged save is one whose account info
        // holds no id, not one that lacks the entry.
        storage.saveObject(AccountInfoVO::ITEM_ID, AccountInfoVO{std::move(tag)});
    }

    // Linking CUSTOM_ID to the account is what makes the login from a saveLocally() folder land
    // here. The reference points into the server, so a caller can still replace or add records
    // before the game starts.
    BackendStandIn::Account& accountWorth(const std::string& id, int stars) {
        BackendStandIn::Account& account = server->addAccount(id);
        account.customIds.insert(std::string(CUSTOM_ID));
        account.data[std::string(HistoryModeProgressVO::ITEM_ID)] = recordOf(progressWorth(stars));
        return account;
    }

    std::optional<std::string> storedTag(TestGame& game) {
        return game.get<ILocalStorageService>().loadObject<AccountInfoVO>(AccountInfoVO::ITEM_ID).value().playFabId;
    }

    int stars(TestGame& game) { return game.get<StarsModel>().getTotalStars(); }

    // Counts calls, not records: a local save that wins sends its history progress and its mission
    // counts in one call, which counts as 1.
    long uploads() { return std::ranges::count(server->calls(), "UpdateUserData"); }

    int serverStars(const std::string& id) {
        return starsOf(server->account(id).data.at(std::string(HistoryModeProgressVO::ITEM_ID)));
    }

    // hosted() hands the game the developer key, so the game could send it by mistake; bodies and
    // headers are both searched for it. Only requests to the current server are seen, so table
    // tests have to call this within each round, before the next emplace().
    void expectTheWireWasKept() {
        EXPECT_THAT(server->faults(), IsEmpty());
        for (const auto& request : server->received()) {
            EXPECT_THAT(request.body, Not(HasSubstr(SECRET)));
            for (const auto& [name, value] : request.headers)
                EXPECT_THAT(value, Not(HasSubstr(SECRET))) << name;
        }
    }
};

// For a new account serverStars is 0 and nothing is seeded; the account comes into being with the
// login.
struct Row {
    bool isAccountNew;
    Tag tag;
    int localStars;
    int serverStars;
    bool doesLocalWin;
};

// With no tag or the account's own tag, more stars win and a tie goes to the server: 6 against 5
// keeps the local save, 5 against 5 does not. A tag of another account outweighs the stars, so a
// local save of 30 loses to a server record of 2.
TEST_F(BackendTest, TheLoginDecidesBetweenTheLocalSaveAndTheServersProgress) {
    const Row rows[] = {
        {true, Tag::NONE, 5, 0, true},   {false, Tag::NONE, 5, 5, false}, {false, Tag::NONE, 6, 5, true},
        {false, Tag::OWN, 7, 5, true},   {false, Tag::OWN, 5, 5, false},  {false, Tag::OTHER, 30, 2, false},
        {false, Tag::NONE, 3, 6, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "new " << row.isAccountNew << ", tag " << static_cast<int>(row.tag)
                                        << ", local " << row.localStars << ", server " << row.serverStars);
        server.emplace();
        TempFolder data;
        const std::string accountId = "ACCOUNT" + std::to_string(row.localStars) + std::to_string(row.serverStars);
        if (!row.isAccountNew)
            accountWorth(accountId, row.serverStars);
        const std::optional<std::string> tag = row.tag == Tag::NONE  ? std::nullopt
                                               : row.tag == Tag::OWN ? std::optional(accountId)
                                                                     : std::optional<std::string>("SOMEONE");
        saveLocally(row.localStars, tag, data.path());

        TestGame game({.dataFolder = data.path(), .settings = hosted()});
        game.skipSplash();
        // The id is read from the service because a new account gets its id from the server, not
        // the accountId built above.
        const std::string id = game.get<PlayFabService>().playFabId.value();
        const int winner = row.doesLocalWin ? row.localStars : row.serverStars;
        EXPECT_EQ(stars(game), winner);
        EXPECT_EQ(uploads(), row.doesLocalWin ? 1 : 0);
        EXPECT_EQ(serverStars(id), winner);
        // accountWorth() seeds no mission counts, so their presence on the server shows that the
        // local side was uploaded.
        EXPECT_EQ(server->account(id).data.contains(std::string(MissionCountsVO::ITEM_ID)), row.doesLocalWin);
        // Local wins leave the tag as it was; the server's win tags the save with its account.
        EXPECT_EQ(storedTag(game), row.doesLocalWin ? tag : std::optional(id));
        EXPECT_EQ(server->account(id).statistics.at("starsglobal"), winner);
        EXPECT_FALSE(server->account(id).statistics.contains("stars")); // for players of the social network only
        expectTheWireWasKept();

        // The next start compares the two sides again. After the first settle both hold the
        // winner's progress, so the outcome must not move.
        game.restart();
        game.skipSplash();
        EXPECT_EQ(stars(game), winner);
    }
}

TEST_F(BackendTest, ATieGoesToALocalSaveThatChangedSinceItsLastConfirmedUpload) {
    accountWorth("ACCOUNT", 5);
    saveLocally(5, "ACCOUNT");
    TestGame game({.dataFolder = folder.path(), .settings = hosted()});
    game.skipSplash();
    EXPECT_EQ(uploads(), 0); // a plain tie
    // The same stars with other goals, saved while the backend refuses every upload.
    server->failCall("UpdateUserData", 400, 1000);
    // Still 5 stars, but the first game now has 4 home goals instead of 1. Comparing stars cannot
    // tell the two saves apart, so only the unconfirmed change can decide the tie.
    HistoryModeProgressVO changed = progressWorth(5);
    changed.eventProgress[0].group[0].score->home = 4;
    game.get<HistoryModeModel>().setPersistenceDataVO(changed);
    game.get<SaveHistoryModeProgressSignal>().dispatch();
    game.step(1);
    server->failCall("UpdateUserData", 0, 0);
    // An upload of the other kind confirms only that kind.
    game.get<SaveMissionCountsSignal>().dispatch();
    game.step(1);
    // The mission counts must have arrived before the restart. Otherwise the test would not show
    // that their confirmation leaves the history progress marked as changed.
    ASSERT_TRUE(server->account("ACCOUNT").data.contains(std::string(MissionCountsVO::ITEM_ID)));

    game.restart();
    game.skipSplash();
    // Decodes the server's record anew on each call, as an upload replaces it.
    const auto goalsOnServer = [&] {
        const std::string record = server->account("ACCOUNT").data.at(std::string(HistoryModeProgressVO::ITEM_ID));
        return amf::Codec<HistoryModeProgressVO>::decode(zlibUncompress(decodeBase64(record).value(), 1 << 20).value())
            ->eventProgress.at(0)
            .group.at(0)
            .score->home;
    };
    EXPECT_EQ(goalsOnServer(), 4);
    EXPECT_EQ(serverStars("ACCOUNT"), 5);
    // Once the upload is confirmed, the next tie is a plain one again.
    const long uploaded = uploads();
    game.restart();
    game.skipSplash();
    EXPECT_EQ(uploads(), uploaded);
    EXPECT_EQ(goalsOnServer(), 4);
}

// An answer that reports success but holds rubbish must count as a failed fetch, just like a plain
// error. In both rounds the server has 9 stars and the device 4, so an early upload would destroy
// the better progress.
TEST_F(BackendTest, AFailedFetchUploadsNothingOverRecordsNeverReadUntilAnotherTrySettles) {
    for (const bool isRubbish : {false, true}) {
        SCOPED_TRACE(isRubbish ? "rubbish" : "an error");
        server.emplace();
        TempFolder data;
        accountWorth("ACCOUNT", 9);
        saveLocally(4, std::nullopt, data.path());
        server->failCall("GetUserData", isRubbish ? 200 : 400, 1000);
        TestGame game({.dataFolder = data.path(), .settings = hosted()});
        game.skipSplash();
        // The login itself went through, so the missing upload further down is due to the unread
        // records and not to a missing session.
        ASSERT_TRUE(game.get<PlayFabService>().isLoggedIn());
        EXPECT_EQ(stars(game), 4);
        EXPECT_EQ(storedTag(game), std::nullopt);
        game.get<SaveHistoryModeProgressSignal>().dispatch();
        game.step(1);
        EXPECT_EQ(uploads(), 0);
        EXPECT_EQ(serverStars("ACCOUNT"), 9);

        // The backend recovers, and the run is settled by the usual rules after all.
        server->failCall("GetUserData", 0, 0);
        // Nothing here asks for the records again; the service repeats the fetch by itself while
        // time passes.
        ASSERT_TRUE(game.stepUntil([&] { return game.get<PlayFabService>().haveRecordsBeenRead(); }, 30));
        // Time for the settle that follows the reading to reach the models and the tag.
        game.step(0.5);
        EXPECT_EQ(stars(game), 9);
        EXPECT_EQ(storedTag(game), "ACCOUNT");
    }
}

// One call that answers late, and the stars that must end up on both sides. In the row with 4, 5
// and 7, the save of 4 would lose to the server's 5, but the player reaches 7 before the records
// arrive, so 7 wins. That row's answer takes 9 seconds instead of 6 to leave room for the play.
struct LateAnswer {
    std::string call;
    int localStars;
    int serverStars;
    /// What the player wins behind the home screen while the answer is still out.
    std::optional<int> playedTo;
    int winner;
    /// Long enough for the start-up to be over, and for the player to play on when there is something to play.
    double lateBy = 6;
};

TEST_F(BackendTest, TheStartUpWaitsFiveSecondsForTheBackendAndALateAnswerSettlesBehindTheHomeScreen) {
    const LateAnswer answers[] = {
        {"LoginWithCustomID", 4, 9, std::nullopt, 9},
        {"GetUserData", 4, 9, std::nullopt, 9},
        {"GetUserData", 4, 5, 7, 7, 9},
        {"UpdateUserData", 9, 4, std::nullopt, 9},
    };
    for (const LateAnswer& late : answers) {
        SCOPED_TRACE(late.call + " " + std::to_string(late.winner));
        server.emplace();
        TempFolder data;
        accountWorth("ACCOUNT", late.serverStars);
        saveLocally(late.localStars, std::nullopt, data.path());
        server->delayCall(late.call, late.lateBy);
        TestGame game({.dataFolder = data.path(), .settings = hosted()});
        game.skipSplash();
        // Measured on the device's clock, with 1.5 seconds allowed beyond the wait itself.
        EXPECT_LT(game.device().time, BackendStartUpCommand::WAIT_SECONDS + 1.5);
        EXPECT_EQ(game.screen(), "HOME");
        if (late.playedTo) {
            // If the records had been read already, the stars won below would be an ordinary save
            // and not a change that the late answer has to respect.
            ASSERT_FALSE(game.get<PlayFabService>().haveRecordsBeenRead());
            game.get<HistoryModeModel>().setPersistenceDataVO(progressWorth(*late.playedTo));
            game.get<SaveHistoryModeProgressSignal>().dispatch();
        }
        // Both sides are awaited because either may be the one that changes: with 4 against 9 it
        // is the game, with 9 against 4 the server.
        ASSERT_TRUE(
            game.stepUntil([&] { return serverStars("ACCOUNT") == late.winner && stars(game) == late.winner; }, 15));
        game.step(0.5);
        EXPECT_EQ(stars(game), late.winner);
        EXPECT_FALSE(game.get<GameBackendModel>().isUploadPending);
    }
}

TEST_F(BackendTest, ASettleInTheMidstOfAMatchKeepsItsCountsAndSetsTheReplacedProgressAside) {
    const MissionCountsVO local{.globalClashCountVO = {.clashes = 3, .clashesWon = 2, .clashesLost = 1}};
    const MissionCountsVO servers{.globalClashCountVO = {.clashes = 50, .clashesWon = 5, .clashesLost = 45}};
    // The match adds 2 clashes, 1 of them won, to whichever side wins. The tie at 4 stars takes
    // the server's counts: 50 + 2 = 52 and 5 + 1 = 6. With 7 stars against 4 the local counts
    // stay: 3 + 2 = 5 and 2 + 1 = 3.
    struct Case {
        int localStars;
        /// With the match's two, one of them won.
        Count clashes;
        Count clashesWon;
        bool isLocalSetAside;
    };
    // A tie goes to the server; more stars keep the local save.
    for (const Case& settled : {Case{4, 52, 6, true}, Case{7, 5, 3, false}}) {
        SCOPED_TRACE(settled.localStars);
        server.emplace();
        TempFolder data;
        accountWorth("ACCOUNT", 4).data[std::string(MissionCountsVO::ITEM_ID)] = recordOf(servers);
        saveLocally(settled.localStars, std::nullopt, data.path());
        {
            // saveLocally() writes no mission counts, so a second short-lived game adds them to
            // the same folder.
            TestGame earlier({.dataFolder = data.path()});
            earlier.get<ILocalStorageService>().saveObject(MissionCountsVO::ITEM_ID, local);
        }
        // The first fetch outlasts its time limit, and the next one lands while the match is played.
        server->delayCall("GetUserData", PlayFabService::REQUEST_SECONDS + 2);
        TestGame game({.dataFolder = data.path(), .settings = hosted()});
        game.skipSplash();
        const std::vector<int> teams = game.get<FootballTeamModel>().singlePlayerTeams();
        game.startMatch(MatchType::TYPE_ONE_PLAYER, teams[0], teams[1]);
        awaitPlayersTurn(game);
        // The records must still be unread here, or the settle would have happened before the
        // match and not during it.
        ASSERT_FALSE(game.get<PlayFabService>().haveRecordsBeenRead());

        const MatchModel& match = game.get<MatchModel>();
        PlayerEntityModel& players = game.get<PlayerEntityModel>();
        PlayerNode& own = *players.getPlayersByTeam(match.currentMatchVO.homeTeam.id).at(4);
        PlayerNode& computers = *players.getPlayersByTeam(match.currentMatchVO.guestTeam.id).at(1);
        // The command is executed directly with one won and one lost clash, which fixes the
        // match's share of the counts.
        for (const bool won : {true, false})
            game.get<CommandMap>().execute<MissionsClashFinishedCommand>(
                ClashFinishedVO{own.player.id, computers.player.id, won});
        // Taken before the settle and read again after it, so the checks below look at the model's
        // own counts and not at a copy. The 5 is the local 3 plus the match's 2.
        const ClashCountVO& clashes = game.get<MissionsModel>().lifetimeCounts.globalClashCountVO;
        ASSERT_EQ(clashes.clashes, 5U);

        server->delayCall("GetUserData", 0);
        ASSERT_TRUE(game.stepUntil([&] { return game.get<PlayFabService>().haveRecordsBeenRead(); }, 30));
        game.step(1);
        EXPECT_EQ(game.screen(), "MATCH");
        EXPECT_EQ(clashes.clashes, settled.clashes);
        EXPECT_EQ(clashes.clashesWon, settled.clashesWon);
        EXPECT_EQ(clashes.maxClashesPerMatch, 2U);
        // Read from the store while the game is still running. Only the replaced local counts
        // belong there, so the round in which the local save wins must find none.
        const std::vector<SqlRow> setAside = keysSetAside(data.path());
        EXPECT_EQ(std::ranges::count(setAside, SqlRow{std::string(MissionCountsVO::ITEM_ID)}),
                  settled.isLocalSetAside ? 1 : 0);
        EXPECT_THAT(game.takeProblems(), IsEmpty());
    }
}

TEST_F(BackendTest, ARecordThatCannotBeReadLeavesThatProgressAsItIs) {
    // Repeated bytes shrink to a small record that unpacks to one byte more than the limit, so
    // only a check on the unpacked size can catch it.
    const std::string bomb = encodeBase64(zlibCompress(std::string(MAX_RECORD_BYTES + 1, '\x0A')));
    // Each record gets one step further than the one before: no Base64, Base64 without zlib data,
    // zlib data that is too large, and readable AMF of the wrong type.
    for (const std::string& damaged : {std::string("not Base64!"), encodeBase64("no zlib"), bomb,
                                       encodeBase64(zlibCompress(amf::Codec<AccountInfoVO>::encode({"X"})))}) {
        server.emplace();
        TempFolder data;
        accountWorth("ACCOUNT", 9).data[std::string(HistoryModeProgressVO::ITEM_ID)] = damaged;
        saveLocally(4, "ACCOUNT", data.path());
        TestGame game({.dataFolder = data.path(), .settings = hosted()});
        game.skipSplash();
        // ElementsAre demands exactly one problem, so a damaged record must be reported, and
        // reported once.
        EXPECT_THAT(game.takeProblems(), ElementsAre(HasSubstr("HistoryModeProgress is kept out")));
        // The local progress stood against itself, and the tie went to the server, which changed nothing.
        EXPECT_EQ(stars(game), 4);
        EXPECT_EQ(uploads(), 0);
    }
}

TEST_F(BackendTest, UploadsOfARecordArriveInTheirOrderAndTheirAnswersChangeNothing) {
    accountWorth("ACCOUNT", 3);
    saveLocally(3, "ACCOUNT");
    TestGame game({.dataFolder = folder.path(), .settings = hosted()});
    game.skipSplash();
    // The delay keeps answers outstanding. The three saves below are dispatched without a step
    // between them, so the later ones are due while the first is still unanswered.
    server->setDelay(0.2);
    auto& historyMode = game.get<HistoryModeModel>();
    for (const int total : {5, 7, 9}) {
        historyMode.setPersistenceDataVO(progressWorth(total));
        game.get<SaveHistoryModeProgressSignal>().dispatch();
    }
    int answers = 0;
    const Subscription counting = game.get<BackendDataUpdatedSignal>().connect([&](const BackendDataVO& update) {
        // An answer to an upload carries no records, so listeners have nothing to load into the
        // models.
        EXPECT_EQ(update.data, std::nullopt);
        ++answers;
    });
    // Meanwhile another device has moved on; no answer takes the models back.
    server->addAccount("ACCOUNT").data[std::string(HistoryModeProgressVO::ITEM_ID)] = recordOf(progressWorth(1));
    ASSERT_TRUE(game.stepUntil([&] { return answers == 3; }, 5));
    // 9 was saved last. Had the uploads overtaken one another, 5 or 7 would be left here.
    EXPECT_EQ(serverStars("ACCOUNT"), 9);
    EXPECT_EQ(stars(game), 9);
    expectTheWireWasKept();
}

// A save tagged with the embedded account would count as another account's once backend.db is
// gone, and would lose to the new, empty one. Without a tag the stars decide, and the 5 stars
// survive.
TEST_F(BackendTest, TheEmbeddedBackendKeepsSavesUntaggedSoLosingItCostsNothing) {
    saveLocally(5, std::nullopt);
    {
        TestGame game({.dataFolder = folder.path()});
        game.skipSplash();
        EXPECT_TRUE(game.get<PlayFabService>().isEmbedded());
        EXPECT_TRUE(game.get<PlayFabService>().isLoggedIn());
        EXPECT_EQ(stars(game), 5);
        // The board lists this installation's one account.
        game.get<PlayFabService>().loadLeaderBoard(LeaderboardType::TYPE_GLOBAL);
        game.step(0.1);
        const PlayFabLeaderboard* board = game.get<PlayFabService>().getLeaderBoard(LeaderboardType::TYPE_GLOBAL);
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->top3Leaderboard.size(), 1);
        EXPECT_EQ(board->top3Leaderboard[0].StatValue, 5);
        EXPECT_EQ(board->ownScore, 5);
        EXPECT_EQ(storedTag(game), std::nullopt);
    }
    // The games on either side live in blocks of their own, so no game has the file open when it
    // is removed.
    std::filesystem::remove(std::filesystem::path(folder.path()) / "backend.db");
    {
        TestGame game({.dataFolder = folder.path()});
        game.skipSplash();
        EXPECT_TRUE(game.get<PlayFabService>().isNewAccount);
        EXPECT_EQ(stars(game), 5);
    }
    // Setting a title id later takes the untagged save to the hosted account.
    accountWorth("ACCOUNT", 2);
    // The untagged 5 stars beat the hosted account's 2, which takes the one upload counted below.
    TestGame game({.dataFolder = folder.path(), .settings = hosted()});
    game.skipSplash();
    EXPECT_EQ(stars(game), 5);
    EXPECT_EQ(uploads(), 1);
}

TEST_F(BackendTest, ADeadOrSilentNetworkHoldsTheStartUpForFiveSecondsAtMost) {
    saveLocally(4, std::nullopt);
    for (const bool isSilent : {false, true}) {
        SCOPED_TRACE(isSilent ? "silent" : "dead");
        Settings settings = hosted();
        if (isSilent)
            server->setDelay(30);
        else
            settings.playFab.baseUrl = "http://127.0.0.1:9"; // nothing listens there
        TestGame game({.dataFolder = folder.path(), .settings = settings});
        // Real time is measured besides the device's clock, because a call that blocks the thread
        // would hold up the player without moving the device's time.
        const auto start = std::chrono::steady_clock::now();
        game.skipSplash();
        // Well short of the silent server's 30 s, with room for a busy machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_LT(game.device().time, BackendStartUpCommand::WAIT_SECONDS + 1.5);
        EXPECT_EQ(game.screen(), "HOME");
        EXPECT_FALSE(game.get<PlayFabService>().isLoggedIn());
        EXPECT_EQ(stars(game), 4);
        server->setDelay(0);
    }
}

TEST_F(BackendTest, AnExpiredTicketLeadsToOneNewLoginAndAThrottledCallIsTriedAgain) {
    accountWorth("ACCOUNT", 3);
    saveLocally(3, "ACCOUNT");
    server->throttleNext(1, 1);
    TestGame game({.dataFolder = folder.path(), .settings = hosted()});
    game.skipSplash();
    // The throttled login, and the one that went through.
    EXPECT_EQ(std::ranges::count(server->calls(), "LoginWithCustomID"), 2);
    EXPECT_TRUE(game.get<PlayFabService>().isLoggedIn());

    // The next upload meets an expired ticket. The game has to log in again and repeat the upload,
    // which is why the server ends up with 6 stars though they were saved only once.
    server->expireTickets();
    int errors = 0;
    const Subscription counting = game.get<BackendErrorSignal>().connect([&] { ++errors; });
    game.get<HistoryModeModel>().setPersistenceDataVO(progressWorth(6));
    game.get<SaveHistoryModeProgressSignal>().dispatch();
    game.step(1);
    // Two logins from the start-up and one for the new ticket. A fourth would mean that the game
    // logged in more often than needed.
    EXPECT_EQ(std::ranges::count(server->calls(), "LoginWithCustomID"), 3);
    EXPECT_EQ(serverStars("ACCOUNT"), 6);
    EXPECT_EQ(errors, 0);
    expectTheWireWasKept();
}

// The error count must stay at zero for the accepted event and for the refused one, so a lost
// event does not raise the signal that other failures use.
TEST_F(BackendTest, AFailedEventIsDroppedQuietlyAndEventsReachTheBackend) {
    accountWorth("ACCOUNT", 0);
    TestGame game({.dataFolder = folder.path(), .settings = hosted()});
    game.skipSplash();
    int errors = 0;
    const Subscription counting = game.get<BackendErrorSignal>().connect([&] { ++errors; });
    game.get<TrackEventSignal>().dispatch({"SOCIAL_SHARE", {{"where", std::string("options")}}});
    game.step(0.5);
    EXPECT_THAT(server->events(), Contains("SOCIAL_SHARE"));
    server->failCall("WritePlayerEvent", 400, 1216);
    game.get<TrackEventSignal>().dispatch({"SOCIAL_SHARE"});
    game.step(0.5);
    EXPECT_EQ(errors, 0);
}

TEST_F(BackendTest, ProgressReachesAnotherDataFolderThroughASharedSocialAccount) {
    server->addFacebookUser("TOKEN-ANA", "1001", "Ana Maria Souza");
    TempFolder other;
    saveLocally(5, std::nullopt);
    {
        TestGame first({.dataFolder = folder.path(), .settings = hosted()});
        first.skipSplash();
        first.get<PlayFabService>().loginWithFacebook("TOKEN-ANA", "1001");
        first.step(1);
    }
    // The account was not seeded but created by the login, so it is looked up by the custom id
    // that saveLocally() stored.
    const std::string firstId = server->accountOfCustomId(std::string(CUSTOM_ID)).value();
    EXPECT_EQ(server->account(firstId).displayName, "fb_1001");
    EXPECT_EQ(server->account(firstId).statistics.at("stars"), 5);

    // This folder holds no save, so the game starts on an account of its own with 0 stars. The 5
    // stars can only come through the social login, which switches it to the first account.
    TestGame second({.dataFolder = other.path(), .settings = hosted()});
    second.skipSplash();
    EXPECT_EQ(stars(second), 0);
    bool isInitialized = false;
    // Connected before the login is requested, so the signal cannot be missed.
    const Subscription listening =
        second.get<BackendDataInitializedSignal>().connect([&](bool success) { isInitialized = success; });
    second.get<PlayFabService>().loginWithFacebook("TOKEN-ANA", "1001");
    ASSERT_TRUE(second.stepUntil([&] { return isInitialized; }, 5));
    EXPECT_EQ(second.get<PlayFabService>().playFabId, firstId);
    EXPECT_EQ(stars(second), 5);
    EXPECT_EQ(storedTag(second), firstId);
    expectTheWireWasKept();
}

TEST_F(BackendTest, EventsReachTheLocalLogAndTheBackendWithTheirFirstTimeNamesOnce) {
    TestGame game({.dataFolder = folder.path(), .settings = hosted()});
    game.skipSplash();
    // Two matches, and each name is expected once: a match reports either the first-time name or
    // the regular one. If the first match sent both, the regular names would be counted twice.
    for (const int goals : {1, 2}) {
        game.get<ShowMenuScreenSignal>().dispatch({ScreenConstants::HOME}); // past the tutorial's offer
        game.step(1);
        game.startMatch(MatchType::TYPE_TWO_PLAYER, 1, 2);
        finishMatch(game, {.home = goals, .guest = 0});
        ASSERT_TRUE(game.stepUntil([&] { return game.canPress("NEXT"); }, 10));
        game.press("NEXT");
        game.step(1);
    }
    const std::vector<std::string> sent = server->events();
    const std::string logged = readFile(folder.path() + "/" + std::string(Flox::FILE_NAME));
    // The first comes before the login, and waits for it.
    for (const std::string_view name : {"GAME_LOADED_FIRST_TIME", "MATCH_START_FIST", "MATCH_START",
                                        "MATCH_ENDED_REGULAR_FIRST", "MATCH_ENDED_REGULAR"}) {
        EXPECT_EQ(std::ranges::count(sent, name), 1) << name;
        EXPECT_THAT(logged, HasSubstr(fmt::format("\"{}\"", name)));
    }
    expectTheWireWasKept();
}

} // namespace
} // namespace tormalo
