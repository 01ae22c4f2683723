/*
 * Moves the shoot-out from state to state and keeps the count of its kicks. The model settles the
 * target, either a named state or the one that the current state leads to, and the state switch
 * then exits the old object before it builds and enters the new one. `prepare` has to run before
 * each shoot-out, since it arms the detour that clears the header.
 */
#include "game/gameplay/penaltyshootout/PenaltyShootOutModels.h"

#include "game/gameplay/penaltyshootout/PenaltyShootOutStates.h"

namespace tormalo {

void PenaltyShootOutStateModel::changeState(const PenaltyShootOutStateClass* stateClass) {
    if (!stateClass || (current_ && current_->isA(stateClass->type)))
        return;

    ++changesUnderWay_;
    if (current_) {
        current_->exit();
        left_.push_back(std::move(current_));
    }
    current_ = stateClass->create(injector_);
    // The entry may change the state again before it returns; then `current_` is another state already.
    APenaltyShootOutState& entered = *current_;
    entered.enter();
    // Only the outermost change frees the states that were left: a nested one takes the counter
    // from 2 to 1, the outer one then to 0.
    if (--changesUnderWay_ == 0)
        left_.clear();
}

void PenaltyShootOutModel::prepare() {
    // The score is replaced first, because setting the step also configures the index in it.
    scoreVO = {};
    isFirstChange_ = true;
    hasOwnState_ = false;
    setCurrentAbsoluteStep(0);
}

void PenaltyShootOutModel::changeState(const PenaltyShootOutStateClass* stateClass) {
    // Read before the detour below replaces the current state. A state left over from the last
    // shoot-out is not asked, as `hasOwnState_` is still false then.
    if (!stateClass && hasOwnState_ && states_.currentState())
        stateClass = states_.currentState()->nextState();
    if (std::exchange(isFirstChange_, false)) {
        states_.changeState(&penaltyShootOutState<CloseGameBlockHeaderPenaltyShootOutState>());
        if (!stateClass)
            stateClass = states_.currentState()->nextState();
    }
    hasOwnState_ = true;
    states_.changeState(stateClass);
}

void PenaltyShootOutModel::shootDone() {
    if (scoreVO.shootResultValid())
        showResult_.dispatch();
    else if (!scoreVO.unCatchable())
        states_.changeState(&penaltyShootOutState<MoveFormationBackPenaltyShootOutState>());
}

void PenaltyShootOutModel::setActiveTeam(int teamId) {
    activeTeam_ = teamId;
    activeTeamChanged_.dispatch({teamId});
}

void PenaltyShootOutModel::setCurrentAbsoluteStep(int step) {
    currentAbsoluteStep_ = step;
    scoreVO.configureResultListIndex();
}

// Steps 0 to 7 are pairs 0 to 3 and use the kicker of the same index. Step 8 is pair 4, and 4 % 2
// gives kicker 0 again; step 10 is pair 5 and gives kicker 1.
int PenaltyShootOutModel::shooterIndex() const {
    constexpr int KICKERS_BEFORE_SUDDEN_DEATH = 4;
    const int pair = currentRoundStep();
    return pair < KICKERS_BEFORE_SUDDEN_DEATH ? pair : pair % 2;
}

} // namespace tormalo
