#pragma once
/// The odds of a duel.

namespace tormalo {

/// The share of the first of two strengths in their sum. Two that are both 0 are a match for each other.
constexpr double duelChance(double strength, double opposingStrength) {
    const double sum = strength + opposingStrength;
    return sum > 0 ? strength / sum : 0.5;
}

struct ClashChanceVO {
    double attackerWinChance;
    double roll;
    bool attackerWins;
};

struct ClashRulesModel {
    /// Draws a clash. The modifier multiplies the attacker's chance, and may take it above 1.
    ClashChanceVO getClashChanceVO(double attackerClashPower, double defenderClashPower,
                                   double attackerModifier = 1) const;
};

} // namespace tormalo
