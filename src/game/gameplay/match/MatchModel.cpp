/*
 * Keeps the clock, the turn and the score of the current match and answers questions about them.
 * The setters store a value before they dispatch it, so a listener that asks the model already
 * finds the new one. The active team is kept as an origin and looked up in `currentMatchVO` on
 * demand. Questions of time rest on `endOf`, which gives the clock value at which a period ends;
 * the clock runs on through all periods and does not restart at half-time.
 */
#include "game/gameplay/match/MatchModel.h"

#include "base/loca/Loca.h"

#include <algorithm>
#include <cmath>

namespace tormalo {

namespace {

constexpr int MINUTES_PER_HALF = 45;
constexpr int MINUTES_PER_EXTRA_HALF = 15;

constexpr std::array TIMED_PERIODS{MatchStateEnum::REGULAR_FIRST, MatchStateEnum::REGULAR_SECOND,
                                   MatchStateEnum::EXTRA_FIRST, MatchStateEnum::EXTRA_SECOND};

// Converts in floating point and rounds to the nearest minute: 7 of 20 units in a half of 45
// minutes are 15.75, hence 16. `unitsPerHalf` must not be 0.
int minutesFor(int units, int unitsPerHalf, int minutesPerHalf) {
    return static_cast<int>(std::lround(static_cast<double>(minutesPerHalf * units) / unitsPerHalf));
}

} // namespace

MatchModel::MatchModel(ScoreChangedSignal& scoreChanged, ActiveTeamChangedSignal& activeTeamChanged,
                       ActionsInTurnChangedSignal& actionsInTurnChanged, TimeCountChangedSignal& timeCountChanged)
    : scoreChanged_(scoreChanged),
      activeTeamChanged_(activeTeamChanged),
      actionsInTurnChanged_(actionsInTurnChanged),
      timeCountChanged_(timeCountChanged) {}

void MatchModel::beginMatch(MatchVO match) {
    currentMatchVO = std::move(match);
    isActionRunning = false;
    hasEnded = false;
    isResultKept = false;
    // Drops the delayed calls that still belong to the last match.
    lifetime.renew();
    activeOrigin_.reset();
    actionsMade_ = 0;
    timeCount_ = 0;
}

const FootballTeamVO* MatchModel::activeTeam() const {
    return activeOrigin_ ? &currentMatchVO.getTeam(*activeOrigin_) : nullptr;
}

const FootballTeamVO* MatchModel::inactiveTeam() const {
    return activeOrigin_ ? &getNextTeam() : nullptr;
}

void MatchModel::setActiveTeam(const FootballTeamVO& team) {
    // The origin comes first, because `setActionsMade` announces it along with the count.
    activeOrigin_ = team.origin;
    setActionsMade(0);
    activeTeamChanged_.dispatch(team);
}

// With no active team the comparison is false, and the home team is returned.
const FootballTeamVO& MatchModel::getNextTeam() const {
    return activeOrigin_ == OriginEnum::HOME ? currentMatchVO.guestTeam : currentMatchVO.homeTeam;
}

bool MatchModel::isActiveTeam(int teamId) const {
    return activeOrigin_ && activeTeam()->id == teamId;
}

bool MatchModel::isAiTurn() const {
    return activeOrigin_ && activeTeam()->playerController == PlayerControllerEnum::AI;
}

void MatchModel::setActionsMade(int actions) {
    actionsMade_ = actions;
    // HOME stands in while no team is active, as when `KickOffCommand` sets the count before the
    // team.
    actionsInTurnChanged_.dispatch({actions, activeOrigin_.value_or(OriginEnum::HOME)});
}

void MatchModel::setTimeCount(int units) {
    timeCount_ = units;
    timeCountChanged_.dispatch(units);
}

void MatchModel::updateScore(int scoringTeamId) {
    ScoreVO& score = currentMatchVO.scoreVO;
    // Any id other than the home team's scores for the guests; it is not checked.
    ++(scoringTeamId == currentMatchVO.homeTeam.id ? score.home : score.guest);
    scoreChanged_.dispatch(score);
}

void MatchModel::switchSides() {
    // Only the side changes. The origin stays, so the active team and the score remain with the
    // right team.
    for (FootballTeamVO* team : {&currentMatchVO.homeTeam, &currentMatchVO.guestTeam})
        team->side = opposite(team->side);
}

bool MatchModel::getIsLastMinute() const {
    // Tests for equality, so a clock that has gone past the end no longer counts, while
    // `isPeriodOver` accepts it.
    return std::ranges::any_of(TIMED_PERIODS, [this](MatchStateEnum period) { return timeCount_ == endOf(period); });
}

bool MatchModel::isPeriodOver() const {
    return std::ranges::any_of(
        TIMED_PERIODS, [this](MatchStateEnum period) { return isInState(period) && timeCount_ >= endOf(period); });
}

// With 20 units per half and 5 per extra half, the periods end at 20, 40, 45 and 50. The team
// drawn for the kick-off has clock values 0 to 19 and 40 to 44, the other team the rest. A clock
// exactly on an end already belongs to the next period.
const FootballTeamVO& MatchModel::getKickoffTeam() const {
    const bool isFirstHalf = timeCount_ < endOf(MatchStateEnum::REGULAR_FIRST);
    const bool isFirstExtraHalf =
        timeCount_ >= endOf(MatchStateEnum::REGULAR_SECOND) && timeCount_ < endOf(MatchStateEnum::EXTRA_FIRST);
    const OriginEnum first = currentMatchVO.kickoff;
    return currentMatchVO.getTeam(isFirstHalf || isFirstExtraHalf ? first : opposite(first));
}

int MatchModel::getMinute() const {
    if (isInState(MatchStateEnum::REGULAR_FIRST) || isInState(MatchStateEnum::REGULAR_SECOND))
        return minutesFor(timeCount_, currentMatchVO.unitsPerHalfTime, MINUTES_PER_HALF);
    if (isInState(MatchStateEnum::EXTRA_FIRST) || isInState(MatchStateEnum::EXTRA_SECOND)) {
        // Extra time has its own scale, so the regular units are taken off first. With the same
        // numbers, clock 43 is 3 extra units, or 9 minutes, which gives minute 99.
        const int extraUnits = timeCount_ - endOf(MatchStateEnum::REGULAR_SECOND);
        return 2 * MINUTES_PER_HALF + minutesFor(extraUnits, currentMatchVO.unitsPerExtraTime, MINUTES_PER_EXTRA_HALF);
    }
    return 0;
}

std::string MatchModel::getTimeString() const {
    return Loca::getString("GAME_MINUTES", getMinute());
}

// Relies on the order of the enum, with the four timed periods numbered from 0. EXTRA_FIRST is the
// third period: two halves of 20 and one extra half of 5 make 45.
int MatchModel::endOf(MatchStateEnum period) const {
    const int periods = static_cast<int>(period) + 1;
    const int halves = std::min(periods, 2);
    return halves * currentMatchVO.unitsPerHalfTime + (periods - halves) * currentMatchVO.unitsPerExtraTime;
}

} // namespace tormalo
