/*
 * Works out from two lists of kicks how many went in, whether the shoot-out is decided and which
 * kicks the bar shows.
 */
#include "game/gameplay/penaltyshootout/PenaltyScoreVO.h"

#include <algorithm>

namespace tormalo {
namespace {

int count(const PenaltyScoreVO::Results& results, bool success) {
    return static_cast<int>(std::count(results.begin(), results.end(), success));
}

int bestPossibleResult(const PenaltyScoreVO::Results& results) {
    // Kicks not yet taken count as goals: with two misses so far, 3 is the best result left.
    return PenaltyScoreVO::SHOOTS_IN_A_ROW - count(results, false);
}

} // namespace

int PenaltyScoreVO::homeResult() const {
    return count(home_, true);
}

int PenaltyScoreVO::guestResult() const {
    return count(guest_, true);
}

bool PenaltyScoreVO::unCatchable() const {
    // At 3 goals to 0 after three kicks each, the trailing side can reach 2 at best, so it is
    // decided.
    return !firstRoundDone() &&
           (bestPossibleResult(home_) < guestResult() || bestPossibleResult(guest_) < homeResult());
}

bool PenaltyScoreVO::shootResultValid() const {
    return firstRoundDone() && home_.size() == guest_.size() && !isTied();
}

bool PenaltyScoreVO::forceHideBalls() const {
    return forceHideBalls_ && isTied() && firstRoundDone() && home_.size() == guest_.size();
}

void PenaltyScoreVO::configureResultListIndex() {
    resultListIndex_ = firstRoundDone() ? pairsDone() : 0;
}

int PenaltyScoreVO::pairsDone() const {
    return static_cast<int>(std::min(home_.size(), guest_.size()));
}

PenaltyScoreVO::Results PenaltyScoreVO::displayed(const Results& results) const {
    // The index never passes the end of the shorter list, so a side whose kick in the pair is
    // still due gives an empty result.
    const auto first = results.begin() + resultListIndex_;
    return {first, first + std::min<std::ptrdiff_t>(results.end() - first, ballsToDisplay())};
}

} // namespace tormalo
