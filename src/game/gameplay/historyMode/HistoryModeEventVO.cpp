/*
 * Judges star conditions and derives an event's state from its games. Neither the next game nor
 * the win of the event is stored: both follow from which games have a score. Progress lies in two
 * lists that run parallel to the configured group and finals games, and `restore` makes their
 * sizes match, so that one game id finds the same game in both.
 */
#include "game/gameplay/historyMode/HistoryModeEventVO.h"

#include "framework/util/Strings.h"
#include "game/gameplay/enum/AniEnum.h"

#include <algorithm>

namespace tormalo {
namespace {

// With 3 group games, id 2 is the last of them and id 3 is entry 0 of the finals. A negative id
// becomes a huge index, so `at` throws for it too.
template <class Games>
auto& gameAt(Games& group, Games& finals, int gameId) {
    const auto index = static_cast<std::size_t>(gameId);
    return index < group.size() ? group[index] : finals.at(index - group.size());
}

void fit(std::vector<HistoryModeEventGameProgressVO>& games, std::size_t count) {
    // Pads with unplayed games or drops surplus ones, as a save may have been made with another
    // number of games.
    games.resize(count);
    for (HistoryModeEventGameProgressVO& game : games) {
        if (!game.stars)
            continue;
        game.stars->resize(STARS_PER_GAME);
        for (int& star : *game.stars)
            star = std::clamp(star, 0, 1);
    }
}

} // namespace

bool StarCondition::isMetBy(const ScoreVO& win) const {
    switch (condition) {
        using enum StarConditionEnum;
    case WIN: return true;
    case WIN_IN_EXTRA_TIME: return win.inExtra;
    case WIN_ON_PENALTIES: return win.onPenalties;
    case RESULT: return win.getResultAsString() == value;
    case MIN_ADVANTAGE: break;
    }
    // Only MIN_ADVANTAGE gets here: with "2", a 3:1 win passes and a 2:1 win does not.
    const auto goals = parseNumber<int>(value);
    return goals && win.home - win.guest >= *goals;
}

const HistoryModeEventGameInfoVO& HistoryModeEventInfoVO::getGameById(int gameId) const {
    return gameAt(groupStageGames, finalsGames, gameId);
}

bool HistoryModeEventVO::isWon() const {
    return getGameProgress(getNextGameId()).score.has_value();
}

int HistoryModeEventVO::getNextGameId() const {
    int gameId = 0;
    // Stops at the last game without testing it, so the id stays valid once all are won. `isWon`
    // then needs to look at that one game only.
    while (gameId < getLastGameId() && getGameProgress(gameId).score)
        ++gameId;
    return gameId;
}

const HistoryModeEventGameProgressVO& HistoryModeEventVO::getGameProgress(int gameId) const {
    static const HistoryModeEventGameProgressVO unplayed;
    return progress ? gameAt(progress->group, progress->finals, gameId) : unplayed;
}

int HistoryModeEventVO::getTotalStars() const {
    int stars = 0;
    for (int gameId = 0; gameId < getGameCount(); ++gameId)
        stars += getGameProgress(gameId).getStars();
    return stars;
}

std::string HistoryModeEventVO::getSagaMap() const {
    return info.sagaMap.empty() ? "HistoryEvent_default_" + std::to_string(getGameCount()) : info.sagaMap;
}

std::string HistoryModeEventVO::getTrophyAnimation() const {
    return std::string(nameOf(AniEnum::IDLE_TROPHY)) + lowerCased(info.eventType);
}

void HistoryModeEventVO::open() {
    if (isLocked())
        restore({});
}

void HistoryModeEventVO::restore(HistoryModeEventProgressVO saved) {
    // `open` passes an empty progress with id 0, and the id is what a later load matches by.
    saved.id = id;
    fit(saved.group, info.groupStageGames.size());
    fit(saved.finals, info.finalsGames.size());
    progress = std::move(saved);
}

int HistoryModeEventVO::recordWin(int gameId, const ScoreVO& score) {
    // Another account's progress may have arrived during the match and locked the event. The win counts all the same.
    open();
    HistoryModeEventGameProgressVO& game = gameAt(progress->group, progress->finals, gameId);
    game.score = score;
    if (!game.stars)
        game.stars.emplace(STARS_PER_GAME, 0);

    const std::vector<StarCondition>& conditions = info.getGameById(gameId).starConditions;
    int met = 0;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (conditions[i].isMetBy(score)) {
            // Stars are set but never cleared here: after 1,0,0, a win that meets only the second
            // condition leaves 1,1,0 and returns 1.
            game.stars->at(i) = 1;
            ++met;
        }
    }
    return met;
}

} // namespace tormalo
