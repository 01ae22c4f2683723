/*
 * Settles a kick before the ball moves, and passes the result on as a ShootBallVO with the real
 * cell and the reason for it. decide draws the accuracy, then the interceptions on the way to the
 * cell that came out, and sorts what is left into hits and misses. The player gets his message,
 * the kicker loses the ball, and one of two signals starts the flight. The kicker must belong to
 * the active team, since opponents are looked up as the inactive one.
 */
#include "game/gameplay/shoot/KickBallCommand.h"

#include "base/engine/HexCubeHelper.h"
#include "base/loca/Loca.h"
#include "base/sound/Sounds.h"
#include "base/util/MathBase.h"
#include "game/assets/AssetNames.h"
#include "game/engine/BoardConstants.h"
#include "game/gameplay/field/FootballFieldModel.h"

namespace tormalo {

namespace {

using enum ShootResultEnum;

/// From the corner of a cell's tile to just above the head of whoever stands on it.
constexpr Point MESSAGE_OFFSET{TileMapConstants::MATCH_TILE_SIZE_X / 2.0, -20};
constexpr double GROAN_VOLUME = 0.3;

} // namespace

void KickBallCommand::execute() {
    // Stays locked for the whole flight, until ShootFinishedCommand releases it.
    interaction.playerSelectionLocked = true;
    const PlayerNode& kicker = *players.getPlayerNodeById(kick.shooterPlayerId);
    const ShootBallVO shot = decide(kicker);
    comment(kicker, shot);

    kicker.entity.remove<HasBallComponent>();
    // Only a shot that reaches the goal cell has to beat the keeper. A missed or intercepted shot
    // comes down like a pass.
    if (shot.shootResult == HIT_TARGET_GOAL)
        shootAtGoal.dispatch(shot);
    else
        shootIntoField.dispatch(shot);
}

ShootBallVO KickBallCommand::decide(const PlayerNode& kicker) const {
    const int id = kicker.player.id;
    const bool onGoal = match.currentMatchVO.footballField->isGoalForSide(kick.target, kicker.team.side);
    const CubePos cell = isAccurate(kicker) ? kick.target : drawStrayCell(kicker);

    // The line runs to the cell where the ball really goes, so a stray kick can meet other
    // opponents than the aimed one. An interception also outranks a miss: a stray ball that is
    // caught on its way counts as INTERCEPTED.
    if (const auto interception = drawInterception(kicker.cell(), cell, onGoal))
        return {id, *interception, INTERCEPTED};
    if (cell != kick.target)
        return {id, cell, onGoal ? MISS_SHOT : MISS_PASS};
    // A lone opponent simply receives the ball. If a team-mate shares the cell, the amount is 2
    // and the kick counts as a hit, with the clash following when the ball lands.
    if (isOpposingFieldPlayerOn(cell) && players.getPlayerAmountOnTilePosition(cell) == 1)
        return {id, cell, TO_OTHER_TEAM};
    return {id, cell, onGoal ? HIT_TARGET_GOAL : HIT_TARGET};
}

bool KickBallCommand::isAccurate(const PlayerNode& kicker) const {
    const int distance = HexCubeHelper::getHexDistanceByCubePos(kicker.cell(), kick.target);
    // A keeper's kick to a neighboring cell cannot go astray, and no accuracy is drawn for it.
    if (kicker.isKeeper() && distance == 1)
        return true;
    // The pass accuracy holds for shots too. The shot accuracy only counts against the keeper.
    return shootRules.getPassAccuracyChanceVO(kicker.stats.accuracyPass, distance).isSuccessful;
}

CubePos KickBallCommand::drawStrayCell(const PlayerNode& kicker) const {
    const FootballFieldVO& field = *match.currentMatchVO.footballField;
    std::vector<CubePos> cells = HexCubeHelper::getRing(kick.target, 1);
    std::erase_if(cells, [&](CubePos cell) { return cell == kicker.cell() || !field.isOutfield(cell); });
    // With no cell left to stray to, the ball reaches its target after all, and decide treats the
    // failed draw as a hit.
    return cells.empty() ? kick.target : MathBase::randElement(cells);
}

// Each opponent draws for himself in the order of the line, and the first success ends the search.
// Two opponents who each win on 24 of 100 rolls let the ball through with 0.76 times 0.76, about
// 58 percent.
std::optional<CubePos> KickBallCommand::drawInterception(CubePos from, CubePos to, bool onGoal) const {
    for (const CubePos cell : HexCubeHelper::getLine(from, to)) {
        // Whoever stands on the last cell gets no draw, because decide judges that cell by itself.
        if (cell == to || !isOpposingFieldPlayerOn(cell))
            continue;
        // The lookup cannot be null here, as isOpposingFieldPlayerOn has just found a player on
        // this cell.
        const double clashPower = players.getPlayerNodeFromInactiveTeamByPosition(cell)->stats.clashPower;
        if (shootRules.getInterceptionChanceVO(clashPower, onGoal).isSuccessful)
            return cell;
    }
    return std::nullopt;
}

bool KickBallCommand::isOpposingFieldPlayerOn(CubePos cell) const {
    const PlayerNode* opponent = players.getPlayerNodeFromInactiveTeamByPosition(cell);
    return opponent && !opponent->isKeeper();
}

void KickBallCommand::comment(const PlayerNode& kicker, const ShootBallVO& shot) const {
    const auto show = [&](std::string_view key, CubePos cell) {
        showGameMessage.dispatch({Loca::getString(key), kicker.transformation.worldToPixel(cell) + MESSAGE_OFFSET});
    };
    // Interceptions come first because their cell differs from the aimed one too, and would
    // otherwise be announced as misses. A kick that arrives as aimed gets no message.
    if (shot.shootResult == INTERCEPTED) {
        show("INTERCEPTED", shot.target);
    } else if (shot.shootResult == TO_OTHER_TEAM) {
        show("BAD_IDEA", shot.target);
    } else if (shot.target != kick.target) {
        show(shot.shootResult == MISS_SHOT ? "MISS_SHOOT" : "MISS_PASS", kicker.cell());
        Sounds::sfx().playFx(SoundNames::AMBIENT_OHHH, GROAN_VOLUME);
    }
}

} // namespace tormalo
