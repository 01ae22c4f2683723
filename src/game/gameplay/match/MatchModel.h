#pragma once
/// The match that is being played or was played last, with whose turn it is and the clock.

#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/match/MatchSignals.h"

namespace tormalo {

/// Owns the one `MatchVO` that changes, and with it the two teams: a reference to either holds until the next match
/// begins. Every setter announces its value, changed or not, and returns when all have heard it.
///
/// Time is counted in units, one per action or per turn. With u units per half and e per extra half, the periods end at
/// u, 2u, 2u + e and 2u + 2e.
class MatchModel {
public:
    MatchModel(ScoreChangedSignal& scoreChanged, ActiveTeamChangedSignal& activeTeamChanged,
               ActionsInTurnChangedSignal& actionsInTurnChanged, TimeCountChangedSignal& timeCountChanged);

    MatchVO currentMatchVO;

    /// True from the start of a move or kick until all that follows from it is over, a clash and its backstep included.
    /// The turn may pass meanwhile, but no period ends and nobody acts; `AiTurnSignal` always follows.
    bool isActionRunning = false;

    /// Set by the first end of the match, which is the only one that counts.
    bool hasEnded = false;

    /// Set when `MatchDecidedSignal` has been sent. The match can then only end as it was decided.
    bool isResultKept = false;

    /// Ends with the match. It owns the delayed calls that run on another clock than the board's.
    Lifetime lifetime;

    /// Forgets the last match without announcing anything: no team is active and the clock is at 0.
    void beginMatch(MatchVO match);

    /// Both are null before the kick-off.
    const FootballTeamVO* activeTeam() const;
    const FootballTeamVO* inactiveTeam() const;

    /// Begins a turn of this team: announces 0 actions, then the team.
    void setActiveTeam(const FootballTeamVO& team);

    /// The team that is not active.
    const FootballTeamVO& getNextTeam() const;

    bool isActiveTeam(int teamId) const;
    bool isAiTurn() const;
    bool isInState(MatchStateEnum state) const { return currentMatchVO.matchState == state; }

    int actionsMade() const { return actionsMade_; }
    void setActionsMade(int actions);

    int timeCount() const { return timeCount_; }
    void setTimeCount(int units);

    /// One more goal for the team with this match id.
    void updateScore(int scoringTeamId);

    void switchSides();

    /// The clock stands exactly on the end of a period, whether or not the next has begun.
    bool getIsLastMinute() const;

    /// The period that is being played has used up its time.
    bool isPeriodOver() const;

    /// Who kicks off the period in which the clock stands. The teams take turns; the shoot-out counts as a fourth.
    const FootballTeamVO& getKickoffTeam() const;

    /// The clock in football's minutes, 45 to a half and 15 to an extra half; 0 outside the four periods.
    int getMinute() const;

    /// The minute as the HUD shows it.
    std::string getTimeString() const;

private:
    int endOf(MatchStateEnum period) const;

    ScoreChangedSignal& scoreChanged_;
    ActiveTeamChangedSignal& activeTeamChanged_;
    ActionsInTurnChangedSignal& actionsInTurnChanged_;
    TimeCountChangedSignal& timeCountChanged_;

    std::optional<OriginEnum> activeOrigin_;
    int actionsMade_ = 0;
    int timeCount_ = 0;
};

} // namespace tormalo
