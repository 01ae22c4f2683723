/*
 * Turns the configuration into a checked list of locked events. Definitions are gathered by id
 * first; the active list then picks from them and sets the order, so the contents of an inactive
 * definition are not read beyond its id. A fault found on the way ends the parse, so the model can
 * count on known teams, unique ids, at least one game in each event and a bounded number of stars.
 */
#include "game/gameplay/historyMode/HistoryModeParser.h"

#include "game/gameplay/team/FootballTeamModel.h"

#include <fmt/core.h>

#include <algorithm>

namespace tormalo {
namespace {

using enum HistoryModePhaseEnum;

// Counted backwards so that the last game is the final, however short the list is.
constexpr std::array PHASES_FROM_THE_END{FINALS, SEMI_FINALS, QUARTER_FINALS, ROUND_OF_LAST};

int readTeamId(const XmlElement& element, std::string_view name, const FootballTeamModel& teams) {
    const int id = element.get<int>(name);
    if (!teams.hasTeam(id))
        element.fail(fmt::format("names the unknown team {}", id));
    return id;
}

// Rebuilds the text from the parsed numbers because `isMetBy` compares text: "3:x" is read as 3
// and 0, no longer matches and is refused. "1:1" is refused because nobody wins.
bool isWinningResult(std::string_view result) {
    const std::vector<std::string_view> goals = split(result, ':');
    const ScoreVO score{parseNumber<int>(goals.front()).value_or(0), parseNumber<int>(goals.back()).value_or(0)};
    return score.getResultAsString() == result && score.home > score.guest && score.guest >= 0;
}

StarCondition readStar(const XmlElement& element) {
    // The value may be missing, since only RESULT and MIN_ADVANTAGE use it.
    StarCondition star{element.get<StarConditionEnum>("condition"), element.find<std::string>("value").value_or("")};
    if ((star.condition == StarConditionEnum::RESULT && !isWinningResult(star.value)) ||
        (star.condition == StarConditionEnum::MIN_ADVANTAGE && !parseNumber<int>(star.value)))
        element.fail(fmt::format("asks for {} \"{}\", which no win can meet", nameOf(star.condition), star.value));
    return star;
}

std::vector<HistoryModeEventGameInfoVO> readGames(const XmlElement& list, const FootballTeamModel& teams) {
    std::vector<HistoryModeEventGameInfoVO> games;
    for (const XmlElement& element : list.children("game")) {
        HistoryModeEventGameInfoVO game{.opponentTeamId = readTeamId(element, "opponentTeamId", teams)};
        for (const XmlElement& star : element.child("stars").children("star"))
            game.starConditions.push_back(readStar(star));
        // `recordWin` uses a condition's index to reach into a list of STARS_PER_GAME entries, so
        // a further condition would throw once it was met. Fewer are allowed.
        if (game.starConditions.size() > STARS_PER_GAME)
            element.fail(fmt::format("has more than {} stars", STARS_PER_GAME));
        games.push_back(std::move(game));
    }
    return games;
}

HistoryModeEventInfoVO readInfo(const XmlElement& element, const FootballTeamModel& teams) {
    HistoryModeEventInfoVO info{
        .eventType = element.get<std::string>("eventType"),
        .eventCountry = element.get<std::string>("eventCountry"),
        .eventYear = element.get<int>("eventYear"),
        .playerTeamId = readTeamId(element, "playerTeamId", teams),
        .sagaMap = element.find<std::string>("sagaMap").value_or(""),
        .groupStageGames = readGames(element.child("groupStageGames"), teams),
        .finalsGames = readGames(element.child("finalsGames"), teams),
    };
    // The search for the next game yields id 0 even for an empty event, and looking that game up
    // would throw.
    if (info.groupStageGames.empty() && info.finalsGames.empty())
        element.fail("has no games");

    for (HistoryModeEventGameInfoVO& game : info.groupStageGames)
        game.phase = GROUP;
    // With 5 finals games, entries 4, 3, 2 and 1 become FINALS, SEMI_FINALS, QUARTER_FINALS and
    // ROUND_OF_LAST, and entry 0 keeps no phase. The smaller size guards both lists: 2 games get
    // just the first two phases.
    for (std::size_t i = 0; i < std::min(info.finalsGames.size(), PHASES_FROM_THE_END.size()); ++i)
        info.finalsGames[info.finalsGames.size() - 1 - i].phase = PHASES_FROM_THE_END[i];
    return info;
}

} // namespace

std::vector<HistoryModeEventVO> parseHistoryEvents(const XmlElement& historyModeConfig,
                                                   const FootballTeamModel& teams) {
    std::map<int, XmlElement> definitions;
    // `emplace` keeps the first entry and reports a repeated id through `second`.
    for (const XmlElement& element : historyModeConfig.child("events").children("event"))
        if (const int id = element.get<int>("id"); !definitions.emplace(id, element).second)
            element.fail(fmt::format("repeats the id {}", id));

    std::vector<HistoryModeEventVO> events;
    for (const XmlElement& active : historyModeConfig.child("activeEvents").children("activeEvent")) {
        const int id = active.as<int>();
        // Lookup by id stops at the first match, so a second copy of an event could never receive
        // progress.
        if (std::ranges::count(events, id, &HistoryModeEventVO::id) > 0)
            active.fail(fmt::format("repeats the event {}", id));
        if (!definitions.contains(id))
            active.fail(fmt::format("names the unknown event {}", id));
        // The progress is left out and stays none, which is what makes the event locked.
        events.push_back({id, readInfo(definitions.at(id), teams)});
    }
    return events;
}

} // namespace tormalo
