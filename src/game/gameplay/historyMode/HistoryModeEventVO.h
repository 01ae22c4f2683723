#pragma once
/// An event of the history mode: one team's road through a tournament, and how far the player has followed it.
///
/// A `gameId` is a game's place in its event, counted from 0 with the group games first. Asking for a game that the
/// event lacks throws.

#include "framework/util/EnumNames.h"
#include "game/gameplay/historyMode/HistoryModeProgressVO.h"

namespace tormalo {

inline constexpr int STARS_PER_GAME = 3;

enum class HistoryModePhaseEnum { GROUP, ROUND_OF_LAST, QUARTER_FINALS, SEMI_FINALS, FINALS };
constexpr auto namesOf(HistoryModePhaseEnum) {
    return enumNames("GROUP", "ROUND_OF_LAST", "QUARTER_FINALS", "SEMI_FINALS", "FINALS");
}

enum class StarConditionEnum { WIN, WIN_IN_EXTRA_TIME, WIN_ON_PENALTIES, RESULT, MIN_ADVANTAGE };
constexpr auto namesOf(StarConditionEnum) {
    return enumNames("WIN", "WIN_IN_EXTRA_TIME", "WIN_ON_PENALTIES", "RESULT", "MIN_ADVANTAGE");
}

struct StarCondition {
    StarConditionEnum condition;
    /// A score such as "4:0" for RESULT, a number of goals for MIN_ADVANTAGE.
    std::string value{};

    /// `win` is the final score of a match that the home side has won, with the goals of a shoot-out.
    bool isMetBy(const ScoreVO& win) const;
};

struct HistoryModeEventGameInfoVO {
    /// None for a knock-out game before the last four.
    std::optional<HistoryModePhaseEnum> phase{};
    int opponentTeamId = 0;
    std::vector<StarCondition> starConditions{};
};

struct HistoryModeEventInfoVO {
    /// The kind of tournament, such as "WM".
    std::string eventType{};
    /// The host, such as "BRA" or "POL-UKR".
    std::string eventCountry{};
    int eventYear = 0;
    int playerTeamId = 0;
    std::string sagaMap{};
    std::vector<HistoryModeEventGameInfoVO> groupStageGames{};
    std::vector<HistoryModeEventGameInfoVO> finalsGames{};

    const HistoryModeEventGameInfoVO& getGameById(int gameId) const;
};

struct HistoryModeEventVO {
    int id = 0;
    HistoryModeEventInfoVO info{};
    /// None while the event is locked, and otherwise with an entry for each of its games.
    std::optional<HistoryModeEventProgressVO> progress{};

    bool isLocked() const { return !progress; }
    bool isWon() const;
    bool isInProgress() const { return !isLocked() && !isWon(); }

    int getGameCount() const { return static_cast<int>(info.groupStageGames.size() + info.finalsGames.size()); }
    int getLastGameId() const { return getGameCount() - 1; }

    /// The first game that has not been won, or else the last.
    int getNextGameId() const;

    /// The games of a locked event count as unplayed.
    const HistoryModeEventGameProgressVO& getGameProgress(int gameId) const;

    int getTotalStars() const;
    int getMaxStars() const { return getGameCount() * STARS_PER_GAME; }

    /// The name of its map among the assets.
    std::string getSagaMap() const;

    /// What its champions' figure plays.
    std::string getTrophyAnimation() const;

    /// An event that is open already keeps its progress.
    void open();

    /// Takes over as much of a saved progress as fits the event's games.
    void restore(HistoryModeEventProgressVO saved);

    /// Keeps the score and adds its stars to those of earlier wins. Returns how many conditions this score meets.
    int recordWin(int gameId, const ScoreVO& score);
};

} // namespace tormalo
