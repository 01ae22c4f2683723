/*
 * Settles a clash with a single random roll against the attacker's chance.
 */
#include "game/gameplay/rules/ClashRulesModel.h"

#include "base/util/MathBase.h"

namespace tormalo {

ClashChanceVO ClashRulesModel::getClashChanceVO(double attackerClashPower, double defenderClashPower,
                                                double attackerModifier) const {
    // Strengths of 60 and 40 give 0.6, and a modifier of 1.5 makes it 0.9.
    const double chance = duelChance(attackerClashPower, defenderClashPower) * attackerModifier;
    const double roll = MathBase::random();
    // The comparison is strict, so a chance of 0 loses even to a roll of 0.
    return {chance, roll, roll < chance};
}

} // namespace tormalo
