/*
 * Follows a history event's data from its XML description through play to stored progress. The
 * first tests work on plain values: star conditions judged against a score, and an event that
 * records wins or takes over saved results. HistoryModeFile wraps game fragments in a small
 * document and parses them, for good input and for bad. The test of loaded progress runs the
 * command on the real model and checks which events end up won, open or locked.
 */
#include "game/gameplay/historyMode/HistoryModeDataCommands.h"
#include "game/gameplay/historyMode/HistoryModeParser.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StarConditions, AreJudgedOnTheFinalScoreOfAWin) {
    using enum StarConditionEnum;
    struct Case {
        StarCondition condition;
        ScoreVO score;
        bool met;
    };
    // Only the last flag is set here and only the one before it below, so a win on penalties must
    // not also pass as one in extra time.
    const ScoreVO onPenalties{5, 4, false, true};
    const ScoreVO inExtraTime{2, 1, true, false};
    // The advantage is an inclusive bound: 3:1 leads by two and meets "2", while 2:1 leads by one
    // and does not. A result must match exactly, so 4:1 fails "4:0".
    for (const auto& [condition, score, met] : {
             Case{{WIN}, {1, 0}, true},
             Case{{WIN_IN_EXTRA_TIME}, inExtraTime, true},
             Case{{WIN_IN_EXTRA_TIME}, onPenalties, false},
             Case{{WIN_ON_PENALTIES}, onPenalties, true},
             Case{{WIN_ON_PENALTIES}, {3, 0}, false},
             Case{{RESULT, "4:0"}, {4, 0}, true},
             Case{{RESULT, "4:0"}, {4, 1}, false},
             Case{{MIN_ADVANTAGE, "2"}, {3, 1}, true},
             Case{{MIN_ADVANTAGE, "2"}, {2, 1}, false},
         })
        EXPECT_EQ(condition.isMetBy(score), met) << nameOf(condition.condition) << " " << score.toString();
}

// One group game and one final, which get the ids 0 and 1. The conditions are chosen so that no
// single score meets all three: 1:0 misses the advantage of two, and any other win misses the
// exact result.
HistoryModeEventVO eventWithTwoGames() {
    using enum StarConditionEnum;
    HistoryModeEventVO event{.id = 1};
    const HistoryModeEventGameInfoVO game{.starConditions = {{WIN}, {MIN_ADVANTAGE, "2"}, {RESULT, "1:0"}}};
    event.info.groupStageGames = {game};
    event.info.finalsGames = {game};
    event.open();
    return event;
}

TEST(HistoryModeEvent, AReplayReplacesTheScoreButNeverTakesAStarBack) {
    HistoryModeEventVO event = eventWithTwoGames();
    // 2:0 earns the stars for the win and the advantage.
    EXPECT_EQ(event.recordWin(0, {2, 0}), 2);
    // 1:0 earns the win and the exact result. The return value counts this game's own two stars,
    // while the stored ones are merged with the earlier game to 1, 1, 1.
    EXPECT_EQ(event.recordWin(0, {1, 0}), 2);
    EXPECT_EQ(event.getGameProgress(0).score, (ScoreVO{1, 0}));
    EXPECT_EQ(event.getGameProgress(0).stars, std::vector<int>({1, 1, 1}));
    EXPECT_EQ(event.getNextGameId(), 1);
    EXPECT_FALSE(event.isWon());

    event.recordWin(1, {1, 0});
    EXPECT_TRUE(event.isWon());
    // Three stars merged over both plays of the first game, plus two for the 1:0 in the second.
    EXPECT_EQ(event.getTotalStars(), 5);
    EXPECT_EQ(event.getNextGameId(), 1) << "a won event offers its last game";
}

TEST(HistoryModeEvent, StoredProgressIsFittedToTheEventsGames) {
    HistoryModeEventVO event = eventWithTwoGames();
    HistoryModeEventProgressVO stored{.id = 7};
    // Every part of this misfits the event: a foreign id, one group game too many, no finals, and
    // four stars for three conditions, with values outside 0 and 1.
    stored.group = {{ScoreVO{3, 0}, std::vector<int>{1, 5, -2, 1}}, {ScoreVO{1, 0}, std::vector<int>{1}}};
    event.restore(stored);

    ASSERT_TRUE(event.progress);
    EXPECT_EQ(event.progress->id, 1);
    ASSERT_EQ(event.progress->group.size(), 1U) << "games beyond the event's are dropped";
    // 5 is cut to 1, -2 is raised to 0, and the fourth star is dropped.
    EXPECT_EQ(event.getGameProgress(0).stars, std::vector<int>({1, 1, 0}));
    ASSERT_EQ(event.progress->finals.size(), 1U) << "games that it lacks are unplayed";
    EXPECT_EQ(event.getGameProgress(1).score, std::nullopt);
}

struct HistoryModeFile : GameTest {
    const FootballTeamModel& teams = game.get<FootballTeamModel>();

    // Wraps the fragments in a file with a single event. Leaving out finals gives an event with
    // group games only, and leaving both empty gives one without games.
    std::vector<HistoryModeEventVO> parse(std::string_view group, std::string_view finals = {}) const {
        const std::string text = fmt::format(R"(<root><activeEvents><activeEvent>1</activeEvent></activeEvents>
<events><event><id>1</id><eventType>WM</eventType><eventCountry>BRA</eventCountry><eventYear>2014</eventYear>
<playerTeamId>100</playerTeamId><groupStageGames>{}</groupStageGames><finalsGames>{}</finalsGames></event></events>
</root>)",
                                             group, finals);
        // The name passed here is what the messages for bad games are expected to quote.
        return parseHistoryEvents(XmlDocument("History.xml", text).root(), teams);
    }
};

TEST_F(HistoryModeFile, ReadsAGameWithItsPhaseAndStars) {
    const std::vector<HistoryModeEventVO> events =
        parse(R"(<game><opponentTeamId>101</opponentTeamId><stars><star condition="WIN"/>
                 <star condition="RESULT" value="2:1"/></stars></game>)");
    ASSERT_EQ(events.size(), 1U);
    const HistoryModeEventGameInfoVO& game = events.front().info.getGameById(0);
    EXPECT_EQ(game.phase, HistoryModePhaseEnum::GROUP);
    EXPECT_EQ(game.opponentTeamId, 101);
    ASSERT_EQ(game.starConditions.size(), 2U);
    EXPECT_EQ(game.starConditions[1].value, "2:1");
    EXPECT_TRUE(events.front().isLocked());
}

// Phases are given out from the last game back: the fifth is the final, the fourth a semi-final,
// the third a quarter-final and the second the round before. The first finds no phase left and
// stays empty. The map's name ends in the number of games, here 5.
TEST_F(HistoryModeFile, FinalsArePhasedFromTheFinalBackwardsAndAMaplessEventIsNamedByItsGames) {
    std::string finals;
    for (int opponent = 101; opponent <= 105; ++opponent)
        finals += fmt::format("<game><opponentTeamId>{}</opponentTeamId><stars/></game>", opponent);
    const HistoryModeEventVO event = parse("", finals).at(0);
    using enum HistoryModePhaseEnum;
    std::vector<std::optional<HistoryModePhaseEnum>> phases;
    phases.reserve(event.info.finalsGames.size());
    for (const HistoryModeEventGameInfoVO& game : event.info.finalsGames)
        phases.push_back(game.phase);
    EXPECT_EQ(phases, (std::vector<std::optional<HistoryModePhaseEnum>>{std::nullopt, ROUND_OF_LAST, QUARTER_FINALS,
                                                                        SEMI_FINALS, FINALS}));
    EXPECT_EQ(event.getSagaMap(), "HistoryEvent_default_5");
}

TEST_F(GameTest, LoadedProgressOpensTheEventAfterAChainOfWonOnes) {
    HistoryModeModel& model = game.get<HistoryModeModel>();
    // Two won events, the one opened after them and one still locked make four.
    ASSERT_GE(model.events.size(), 4U);
    HistoryModeProgressVO stored;
    for (std::size_t won = 0; won < 2; ++won) {
        // A copy, so the model itself changes only when the command runs.
        HistoryModeEventVO event = model.events[won];
        event.progress.reset();
        for (int gameId = 0; gameId < event.getGameCount(); ++gameId)
            event.recordWin(gameId, {1, 0});
        stored.eventProgress.push_back(*event.progress);
    }
    game.get<CommandMap>().execute<ParseHistoryModeProgressCommand>(std::optional(stored));
    EXPECT_TRUE(model.events[1].isWon());
    EXPECT_TRUE(model.events[2].isInProgress());
    EXPECT_TRUE(model.events[3].isLocked());

    // An empty save must also wipe what the first command loaded, so the won events are closed
    // again and the stars return to zero.
    game.get<CommandMap>().execute<ParseHistoryModeProgressCommand>(std::optional<HistoryModeProgressVO>());
    EXPECT_TRUE(model.events[0].isInProgress()) << "without a save only the first is open";
    EXPECT_TRUE(model.events[1].isLocked());
    EXPECT_EQ(model.getTotalStars(), 0);
}

TEST_F(HistoryModeFile, NamesTheFileAndTheFaultOfABadGame) {
    for (
        const auto& [game, fault] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
            {"<game><opponentTeamId>9999</opponentTeamId><stars/></game>", "unknown team 9999"},
            {R"(<game><opponentTeamId>101</opponentTeamId><stars><star condition="RESULT" value="0:2"/></stars></game>)",
             "which no win can meet"},
            {R"(<game><opponentTeamId>101</opponentTeamId><stars><star condition="FLY"/></stars></game>)", "FLY"},
            {"", "has no games"},
        }) {
        // ThrowsMessage calls what it is given and inspects the exception, so parsing has to wait
        // inside a callable.
        const auto parseGame = [this, game = game] { parse(game); };
        EXPECT_THAT(parseGame,
                    ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("History.xml"), HasSubstr(fault))))
            << game;
    }
}

} // namespace
} // namespace tormalo
