/*
 * Plays the computer's turn in timed steps, so that the player can follow it. `beginAction`
 * records the situation and waits, `decide` chooses an action and marks the player, and after a
 * second wait `request` sends the matching signal. Both waits run through `continueAfter`, which
 * starts afresh if the situation has changed meanwhile.
 */
#include "game/gameplay/ai/AiTurn.h"

#include "base/application/AppJugglerCollection.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutStates.h"

namespace tormalo {
namespace {

// In seconds. The two waits add up: a kick comes 1.4 after the request, a walk or an attack 0.9.
constexpr double DELAY_TURN = 0.4;
constexpr double DELAY_SHOOT = 1;
constexpr double DELAY_MOVE = 0.5;

} // namespace

AiPlayer::AiPlayer(const AiStrategy& strategy, const PlayerEntityModel& players, const MatchModel& match,
                   AiTurnSignal& aiTurn, MovePlayerSignal& movePlayer, AttackMovePlayerSignal& attackMovePlayer,
                   KickBallSignal& kickBall, EndTurnSignal& endTurn)
    : strategy_(strategy),
      players_(players),
      match_(match),
      aiTurn_(aiTurn),
      movePlayer_(movePlayer),
      attackMovePlayer_(attackMovePlayer),
      kickBall_(kickBall),
      endTurn_(endTurn) {}

void AiPlayer::beginAction() {
    // A repeated signal in an unchanged situation must not restart the wait already running.
    if (askedIn_ == situation())
        return;
    drop();
    askedIn_ = situation();
    continueAfter(DELAY_TURN, [this] { decide(); });
}

// The state that a pending decision depends on; a difference in it makes the decision stale.
AiPlayer::Situation AiPlayer::situation() const {
    return {
        .teamId = match_.activeTeam()->id,
        .actionsMade = match_.actionsMade(),
        .timeCount = match_.timeCount(),
        .period = match_.currentMatchVO.matchState,
        .ownHolder = players_.getPlayerNodeFromActiveTeamWithBall(),
        .opposingHolder = players_.getPlayerNodeFromInactiveTeamWithBall(),
        .isActionRunning = match_.isActionRunning,
    };
}

void AiPlayer::continueAfter(double seconds, std::function<void()> step) {
    juggler(JugglerType::ENGINE).delayCall(pending_, seconds, [this, step = std::move(step)] {
        if (askedIn_ == situation()) {
            step();
        } else {
            // Clears the mark before asking again, because `AiTurnCommand` may decline and nothing
            // else would then remove it.
            drop();
            aiTurn_.dispatch();
        }
    });
}

void AiPlayer::decide() {
    const AiStrategy::Action action = strategy_.decide(match_.activeTeam()->id);
    if (!action) {
        drop();
        endTurn_.dispatch();
        return;
    }

    selected_ = action->playerNode;
    continueAfter(selected_->holdsBall() ? DELAY_SHOOT : DELAY_MOVE, [this, target = action->position] {
        // Forgotten before the signal goes out, so that a new request is not mistaken for a
        // repeat. Emptying `selected_` also means that a later `drop` leaves this player's mark
        // alone.
        askedIn_.reset();
        request(*std::exchange(selected_, {}), target);
    });
    action->playerNode->entity.add<SelectedComponent>();
}

// Holding the ball is tested first, so a holder kicks even at a cell where an opponent stands.
void AiPlayer::request(PlayerNode& player, CubePos target) {
    if (player.holdsBall())
        kickBall_.dispatch({target, player.player.id});
    else if (PlayerNode* opponent = players_.getPlayerFromOtherTeamByPosition(target, player.team.id))
        attackMovePlayer_.dispatch({.defenderPlayerNode = opponent, .attackerPlayerNode = player});
    else
        movePlayer_.dispatch({target, player});
}

void AiPlayer::drop() {
    pending_.renew();
    askedIn_.reset();
    if (PlayerNode* player = std::exchange(selected_, {}).get())
        player->entity.remove<SelectedComponent>();
}

void AiTurnCommand::execute() {
    if (!match.isAiTurn() || match.isActionRunning || interaction.isCutscene() ||
        match.isInState(MatchStateEnum::GAME_OVER))
        return;
    // The shoot-out picks its goal cell directly, without the waits above.
    if (match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT))
        choosePenaltyGoalCell(shootOut, match, players);
    else
        computer.beginAction();
}

} // namespace tormalo
