/*
 * Sends tracking signals through the running game and checks the events that come out, then the
 * analytics log written to disk. In the `Tracking` tests an event's name and properties depend on
 * the session's counters, so the order of dispatches within a test matters: the first of a kind is
 * named differently from the next. `expectEvent` also compares the stored session with the one in
 * memory. The `AnalyticsLog` tests read the log file itself, line by line as JSON, to check its
 * content, its size limit and the cost of handling a huge one.
 */
#include "base/application/AppJugglerCollection.h"
#include "base/localStorage/ILocalStorageService.h"
#include "base/localStorage/LocalStorage.h"
#include "base/tracking/Flox.h"
#include "base/tracking/TrackingJson.h"
#include "game/application/sessionStats/SessionStatsModel.h"
#include "game/gameplay/historyMode/HistoryModeEventVO.h"
#include "game/tracking/GameTrackingSignals.h"
#include "game/tracking/TrackingCommands.h"
#include "platform/Files.h"
#include "support/GameTest.h"

#include <sys/resource.h>

#include <filesystem>
#include <fstream>

namespace tormalo {

// NOLINTNEXTLINE(readability-identifier-naming): GoogleTest looks for this name.
void PrintTo(const TrackEventVO& event, std::ostream* out) {
    *out << event.eventID << ' ' << (event.properties ? toJson(*event.properties).dump() : "");
}

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Tracking : GameTest {
    // Bound once when the fixture is built, which holds because none of the tests using it restart
    // the game.
    SessionStatsModel& session = game.get<SessionStatsModel>();
    // Shared by the tests, which expect "5:4 op" for this score; the ending comes from the flags,
    // as a plain {0, 1} gives "0:1".
    MatchVO match{.gameMode = GameModeEnum::HOTSEAT,
                  .homeTeam = {.definitionId = 9001, .teamName = "HOSTS"},
                  .guestTeam = {.definitionId = 9002, .teamName = "VISITORS"},
                  .scoreVO = {5, 4, false, true}};

    // Throws away what the start has already sent, so that later expectations see only their own
    // events.
    Tracking() { game.takeEvents(); }

    template <class SignalType, class Payload>
    void expectEvent(const Payload& payload, std::string_view name, const TrackingProperties& properties) {
        // `takeEvents` empties the list, so exactly one event must have come from this dispatch: a
        // second one, or one left over from before, fails the match.
        game.get<SignalType>().dispatch(payload);
        EXPECT_THAT(game.takeEvents(), ElementsAre(TrackEventVO(name, properties)));
        // Whatever the command changed in the session must be in storage by now. The same goes for
        // a change made by the test itself, which has to be saved either by a signal or by the
        // tracked command.
        EXPECT_EQ(game.get<ILocalStorageService>().loadObject<SessionStatsVO>(LocalStorage::SESSION_STATS),
                  session.sessionStatsVO);
    }

    // Moves the first start into the past instead of moving the clock. The timestamp is in
    // milliseconds: 12.34 seconds puts it 12340 before the present.
    void setSecondsSinceFirstStart(double seconds) {
        session.sessionStatsVO.firstStartTimestamp =
            static_cast<double>(game.device().millisecondsSince1970()) - seconds * 1000;
    }

    // Takes copies, so the caller's properties stay as they were; `end`, for one, is extended here
    // and then expected again without the addition.
    static TrackingProperties with(TrackingProperties properties, TrackingProperties more) {
        properties.merge(more);
        return properties;
    }
};

TEST(TrackingTheStart, TellsTheFirstRunFromLaterOnesAndCapsTheTime) {
    TestGame game;
    game.skipSplash();
    EXPECT_THAT(game.takeEvents(), ElementsAre(TrackEventVO("GAME_LOADED_FIRST_TIME", {{"startupTime", 3}})));
    game.restart();
    game.skipSplash();
    EXPECT_THAT(game.takeEvents(), ElementsAre(TrackEventVO("GAME_LOADED", {{"startupTime", 3}})));

    // Runs the command directly with the clock at 250 seconds; the time reported stops at 100.
    game.device().time = 250;
    game.get<CommandMap>().execute<TrackGameLoadedCommand>();
    EXPECT_THAT(game.takeEvents(), ElementsAre(TrackEventVO("GAME_LOADED", {{"startupTime", 100}})));
}

TEST_F(Tracking, TheFirstStartAndTheFirstEndOfEachKindHaveNamesOfTheirOwn) {
    const TrackingProperties start{{"gameMode", "HOTSEAT"}, {"homeTeam", "HOSTS"}, {"guestTeam", "VISITORS"}};
    expectEvent<TrackMatchStartSignal>(match, "MATCH_START_FIST", start);
    // Tracking a start does not count it, so the test raises the counter itself. It saves the
    // session too, or the comparison with storage in `expectEvent` would fail.
    session.sessionStatsVO.gamesStarted = 1;
    game.get<SaveSessionStatsSignal>().dispatch();
    expectEvent<TrackMatchStartSignal>(match, "MATCH_START", start);

    // Must come before the clock moves, as the duration is measured from this mark. The 330.26
    // seconds that follow are reported rounded to tenths, as 330.3.
    session.markMatchStart();
    game.device().time += 330.26;
    const TrackingProperties end = with(start, {{"result", "5:4 op"}, {"matchDuration", 330.3}});
    // Each reason has its own first: the regular end is still a first after two aborts have been
    // sent. Only the first carries the number of sessions.
    for (const EndMatchReasonEnum reason : {EndMatchReasonEnum::ABORT, EndMatchReasonEnum::REGULAR}) {
        const std::string name = fmt::format("MATCH_ENDED_{}", nameOf(reason));
        expectEvent<TrackMatchEndSignal>(TrackMatchEndVO{{match, reason}}, name + "_FIRST",
                                         with(end, {{"sessions", 1}}));
        expectEvent<TrackMatchEndSignal>(TrackMatchEndVO{{match, reason}}, name, end);
    }
    // Two regular ends were tracked, yet the count is 1: only the one sent as a first has raised
    // it.
    EXPECT_EQ(session.sessionStatsVO.gamesEndedRegular, 1);

    // A tutorial match sends nothing through the general signals, neither for its start nor for
    // its end.
    match.gameMode = GameModeEnum::TUTORIAL;
    game.get<TrackMatchStartSignal>().dispatch(match);
    game.get<TrackMatchEndSignal>().dispatch({{match, EndMatchReasonEnum::REGULAR}});
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST_F(Tracking, EachTournamentResultIsAFirstOnce) {
    // The payload below carries only team ids, so the names in the event have to be found in this
    // model.
    game.get<FootballTeamModel>().addTeam(match.homeTeam);
    game.get<FootballTeamModel>().addTeam(match.guestTeam);
    setSecondsSinceFirstStart(12.34);
    const TournamentGameVO homeWin{9001, 9002, match.scoreVO};
    // The round counts down to the final: 2 is the quarter-final, 1 the semi-final, 0 the final.
    // The home side wins 5:4 in each case, so which side the player has decides between won and
    // lost.
    for (const auto& [round, isHome, name] : {std::tuple(2, true, "TOURNAMENT_QUARTERFINAL_WON"),
                                              {1, true, "TOURNAMENT_SEMIFINAL_WON"},
                                              {0, true, "TOURNAMENT_FINAL_WON"},
                                              {0, false, "TOURNAMENT_FINAL_LOST"}}) {
        const TrackMatchEndTournamentVO end{{.currentRound = round, .playerTeamId = isHome ? 9001 : 9002}, homeWin};
        // The result keeps the home side's goals first even where the player is the guest and has
        // lost.
        const TrackingProperties properties{{"result", "5:4 op"},
                                            {"playerTeam", isHome ? "HOSTS" : "VISITORS"},
                                            {"aiTeam", isHome ? "VISITORS" : "HOSTS"}};
        // 12.34 seconds become 12.3. Losing the final is a first although a won final has been
        // sent before it, since each result is remembered separately.
        expectEvent<TrackMatchEndTournamentSignal>(
            end, name + std::string("_FIRST"), with(properties, {{"sessions", 1}, {"secondsSinceFirstStart", 12.3}}));
        expectEvent<TrackMatchEndTournamentSignal>(end, name, properties);
    }
}

TEST_F(Tracking, ATutorialStepIsSentOnceAndOnlyOnTheFirstDay) {
    const TrackTutorialStepVO step{"TUTORIAL_MATCH_ABORT", {{"result", "0:1"}}};
    // Rounded to tenths this is 86400.0, a full day, and the step is held back although the exact
    // time is 0.04 seconds short of it. The limit thus applies to the rounded value, and 86399.9
    // below still passes.
    setSecondsSinceFirstStart(86399.96);
    game.get<TrackTutorialStepSignal>().dispatch(step);
    EXPECT_THAT(game.takeEvents(), IsEmpty());

    setSecondsSinceFirstStart(86399.9);
    // The attempt held back above has not used up the step's single sending.
    expectEvent<TrackTutorialStepSignal>(step, step.trackingEvent,
                                         {{"result", "0:1"}, {"timeSinceFistStart", 86399.9}});
    game.get<TrackTutorialStepSignal>().dispatch(step);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST_F(Tracking, AHistoryGameIsNamedByItsEventAndItsPlace) {
    expectEvent<TrackVideoAdSignal>(TrackVideoAdVO{TrackVideoAdVO::SKIPPED_NO_AD, "AdColony_PRE_MATCH_BOOST"},
                                    "VIDEO_AD_AdColony_PRE_MATCH_BOOST", {{"status", "SKIPPED_NO_AD"}});
    expectEvent<TrackHistoryModeMatchStartSignal>(TrackHistoryModeMatchStartVO{2, 6, true}, "HISTORY_MODE_MATCH_START",
                                                  {{"game", "Game_2_6"}, {"withBooster", true}});
    expectEvent<TrackHistoryModeEpisodeWonSignal>(TrackHistoryModeEpisodeWonVO{2, 15}, "HISTORY_MODE_WON_EVENT",
                                                  {{"event", "Event_2"}});

    const HistoryModeEventVO event{.id = 2, .info = {.playerTeamId = match.homeTeam.definitionId}};
    // Takes the match by reference, so the score changed further down is seen by the last call.
    // Event 2 and game 6 make "Game_2_6" in each case.
    const auto expectEnd = [&](EndMatchReasonEnum reason, std::string_view name, const TrackingProperties& properties) {
        expectEvent<TrackMatchEndHistoryModeSignal>(TrackMatchEndHistoryModeVO{{match, reason}, event, 6, 3}, name,
                                                    with(properties, {{"game", "Game_2_6"}}));
    };
    // The 3 passed by the lambda is reported as `stats` only for a win; the aborted and the lost
    // game leave it out.
    expectEnd(EndMatchReasonEnum::REGULAR, "HISTORY_MODE_MATCH_WIN", {{"result", "5:4 op"}, {"stats", 3}});
    expectEnd(EndMatchReasonEnum::ABORT, "HISTORY_MODE_MATCH_ABORT", {{"result", "5:4 op"}});
    // The player's team is the home side, so 0:1 turns the same regular end into a defeat.
    match.scoreVO = {0, 1};
    expectEnd(EndMatchReasonEnum::REGULAR, "HISTORY_MODE_MATCH_LOOSE", {{"result", "0:1"}});
}

struct AnalyticsLog : testing::Test {
    static constexpr const char* KEY = "SECRETKEY1234567";

    TestGame game{{.settings = {.flox = {"GAMEID", KEY}}}};

    // Reads the file anew on each call, as it stands on disk at that moment.
    std::string bytes() { return readFile(fmt::format("{}/{}", game.device().facts().dataFolder, Flox::FILE_NAME)); }

    // The text is held in `all` for the length of the loop, because the lines are views. Parsing
    // throws on a line that is not complete JSON, so a torn line fails the test.
    std::vector<json> lines() {
        std::vector<json> records;
        for (const std::string all = bytes(); const std::string_view line : split(trimmed(all), '\n'))
            records.push_back(json::parse(line));
        return records;
    }
};

TEST_F(AnalyticsLog, KeepsEventsAndUncaughtErrorsButNeverTheKey) {
    game.skipSplash();
    game.get<TrackEventSignal>().dispatch({"RATE_ME_SHOWN"});
    // The message holds a line break, the key and a byte that is not valid UTF-8. The first would
    // split a record in two and the last makes a strict JSON writer throw, so both must be dealt
    // with before the error is logged.
    juggler(JugglerType::DEFAULT).delayCall(0, [] { throw std::runtime_error(fmt::format("bad\n{} \xFF", KEY)); });
    game.step(0.1);
    EXPECT_EQ(game.takeProblems().size(), 1);

    const std::vector<json> records = lines();
    // The loaded event, the rating event and the error, in the order in which they happened.
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0]["properties"], json({{"startupTime", 3}}));
    EXPECT_EQ(records[1]["event"], "RATE_ME_SHOWN");
    EXPECT_FALSE(records[1].contains("properties"));
    EXPECT_THAT(records[2].value("error", ""), HasSubstr("Uncaught Error: bad\n"));
    for (const json& record : records) {
        EXPECT_EQ(record["gameId"], "GAMEID");
        EXPECT_EQ(record["version"], "3.0.2");
    }
    // Searches the raw bytes rather than the parsed fields, so the key would be found wherever in
    // the file it stood.
    EXPECT_THAT(bytes(), Not(HasSubstr(KEY)));
}

TEST_F(AnalyticsLog, DropsItsOldestLinesToStayWithinAMebibyte) {
    // 150 texts of 10,000 characters make 1.5 million bytes, well over the 1,048,576 allowed, so
    // old lines have to go during the loop.
    constexpr int EVENTS = 150;
    for (int number = 0; number < EVENTS; ++number) {
        game.get<TrackEventSignal>().dispatch({"LONG", {{"number", number}, {"text", std::string(10'000, 'x')}}});
        ASSERT_LE(bytes().size(), 1024 * 1024);
    }
    const std::vector<json> records = lines();
    // Guards against dropping too much: about a hundred such lines fit, so more than half of the
    // 150 must survive.
    EXPECT_GT(records.size(), EVENTS / 2);
    // The survivors must be the newest, without a gap. With 100 left, the numbers have to run from
    // 50 to 149.
    for (int number = EVENTS - static_cast<int>(records.size()); const json& record : records)
        EXPECT_EQ(record["properties"]["number"], number++);
}

TEST_F(AnalyticsLog, AHugeLogIsReadOnlyAsFarAsItIsKeptAndKeepsItsWholeLines) {
    // Makes the game write its log first; `resize_file` below needs an existing file.
    game.skipSplash();
    std::string kept;
    for (int number = 0; number < 2000; ++number)
        kept += json({{"event", "OLD"}, {"number", number}}).dump() + '\n';
    // A log of 256 MiB, most of it a hole, whose last line was cut off by a crash.
    const std::string path = fmt::format("{}/{}", game.device().facts().dataFolder, Flox::FILE_NAME);
    // The leading line break separates the hole's zero bytes from the first whole line. The last
    // record has no line break after it, as if writing had stopped halfway.
    const std::string end = '\n' + kept + R"({"event":"CUT)";
    // Leaves room for `end`, so that appending it brings the file to exactly 256 MiB.
    std::filesystem::resize_file(path, (256 << 20) - end.size());
    std::ofstream(path, std::ios::app | std::ios::binary) << end;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);

    // One event is enough to make the log read and trim what it finds.
    game.get<TrackEventSignal>().dispatch({"NEW"});
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // `ru_maxrss` is a peak that does not fall again, so a buffer already freed would still show.
    // On Linux it counts kilobytes, which makes the limit 16 MiB, far below the size of the file.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 << 10) << "kilobytes more at the peak";
    const std::vector<json> records = lines();
    // The 2000 old lines and the new one. The cut line is gone, and so is the start event from
    // before the hole.
    ASSERT_EQ(records.size(), 2001);
    EXPECT_EQ(records[0]["number"], 0);
    EXPECT_EQ(records.back()["event"], "NEW");
}

} // namespace
} // namespace tormalo
