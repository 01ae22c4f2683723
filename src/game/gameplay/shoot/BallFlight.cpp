/*
 * Moves the ball and its possession through a kick, on behalf of the shoot commands. They call
 * launch first and kick right after it, and the landing callback may use handOver. ground comes at
 * the end, from ShootFinishedCommand, and takes back the layer and the manual positioning that
 * launch set. A ball must exist for launch and ground.
 */
#include "game/gameplay/shoot/BallFlight.h"

#include "base/application/AppJugglerCollection.h"
#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"
#include "game/engine/BoardConstants.h"

#include <glm/geometric.hpp>

namespace tormalo {

namespace {

constexpr double SECONDS_PER_PIXEL = 0.0036;

} // namespace

double BallFlight::launch(CubePos destination, std::function<void()> onLanded, std::optional<CubePos> lyingOn) const {
    BallNode& ball = *balls.getBall();
    ball.entity.add<DisplayLayerComponent>(EngineLayer::LAYER_BALL_AIR);
    ball.view.show(false);
    // Has to come before the new world position: the rules see the ball at its destination at
    // once, while the drawn ball must stay where it is for the tween to move it.
    ball.transformation.applyAutomatically = false;
    ball.worldPosition.fromVector3D(lyingOn.value_or(destination));

    Point& pixel = ball.pixelPosition.position;
    const Point end = ball.transformation.worldToPixel(destination);
    // The time grows with the distance on the screen, so the ball's average speed is the same for
    // all kicks: 500 pixels take 1.8 seconds.
    const double seconds = glm::distance(pixel, end) * SECONDS_PER_PIXEL;
    // The tween belongs to the entity, because hiding the view ends all tweens of the view.
    juggler(JugglerType::ENGINE)
        .tween(ball.entity, seconds)
        .to(pixel.x, end.x)
        .to(pixel.y, end.y)
        .ease(Easing::EASE_OUT)
        .onComplete(std::move(onLanded));
    return seconds;
}

void BallFlight::kick(PlayerNode& kicker, CubePos target) const {
    kicker.entity.remove<SelectedComponent>();
    const int facing = kicker.hexTransformation.directionByPoints(kicker.cell(), target);
    kicker.view.playAnimation(AniEnum::KICK, facing, {}, AniEnum::IDLE);
    playerAction.dispatch({PlayerActionEnum::SHOOT, kicker});
    Sounds::sfx().playFx(SoundNames::KICK);
}

// On an empty cell the ball simply stays without a holder. The new holder gets his component
// before the clash is reported, so listeners already find the ball with the player under attack.
void BallFlight::handOver(CubePos cell) const {
    const auto standing = players.getPlayersByPosition(cell);
    if (standing.empty())
        return;
    standing.back()->entity.add<HasBallComponent>(GetBallEnum::ALLUDED);
    // A contested cell holds at least two players, so the first and the last are never the same
    // one.
    if (isContested(cell))
        playerGetsIntoClash.dispatch({standing.front(), standing.back()});
}

bool BallFlight::isContested(CubePos cell) const {
    return players.getPlayerNodeFromActiveTeamByPosition(cell) && players.getPlayerNodeFromInactiveTeamByPosition(cell);
}

// Belongs after the landing; during the flight it would let the world position take over the drawn
// ball again while the tween is still moving it.
void BallFlight::ground() const {
    BallNode& ball = *balls.getBall();
    ball.entity.add<DisplayLayerComponent>(EngineLayer::LAYER_BALL);
    ball.transformation.applyAutomatically = true;
}

} // namespace tormalo
