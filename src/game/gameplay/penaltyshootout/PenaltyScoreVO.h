#pragma once
/// The kicks of a shoot-out, and the rules that say when it is decided.

#include <vector>

namespace tormalo {

/// Each side has five kicks, unless one cannot be caught before that. If they are level then, they go on in pairs until
/// a pair makes a difference.
class PenaltyScoreVO {
public:
    static constexpr int SHOOTS_IN_A_ROW = 5;

    /// One entry for each kick, true for a goal.
    using Results = std::vector<bool>;

    void addHomeResult(bool success) { home_.push_back(success); }
    void addGuestResult(bool success) { guest_.push_back(success); }

    int homeResult() const;
    int guestResult() const;
    bool isTied() const { return homeResult() == guestResult(); }

    /// Decided early: one side would lose even if it scored with all that is left of its five kicks.
    bool unCatchable() const;

    /// Decided by five kicks each, or by a later pair.
    bool shootResultValid() const;

    /// The bar shows the first five kicks, and after them one pair at a time. This moves it on between two kicks.
    void configureResultListIndex();

    /// The first kick of each side that the bar shows.
    int resultListIndex() const { return resultListIndex_; }

    /// How many kicks of a side the bar has room for, and those of them that have been taken.
    int ballsToDisplay() const { return resultListIndex_ < SHOOTS_IN_A_ROW ? SHOOTS_IN_A_ROW : 1; }
    Results ballsToDisplayHome() const { return displayed(home_); }
    Results ballsToDisplayGuest() const { return displayed(guest_); }

    /// Empties the bar's slots for the start of a sudden-death pair; at any other time it has no effect. The bar clears
    /// it after drawing.
    bool forceHideBalls() const;
    void setForceHideBalls(bool hide) { forceHideBalls_ = hide; }

private:
    int pairsDone() const;
    bool firstRoundDone() const { return pairsDone() >= SHOOTS_IN_A_ROW; }
    Results displayed(const Results& results) const;

    Results home_;
    Results guest_;
    int resultListIndex_ = 0;
    bool forceHideBalls_ = false;
};

} // namespace tormalo
