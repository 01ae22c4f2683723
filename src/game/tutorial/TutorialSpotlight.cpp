/*
 * Dims the screen around one spot on the board and, for three of the commands, limits taps to the
 * lit cell. A show command works out a board pixel and a size in design pixels; `showSpotlight`
 * then aims the shared view through the first camera, fades it in and puts it on its layer. The
 * holder remembers the place on the board, so that `PlaceSpotlightCommand` can set the spot again
 * after the camera has changed.
 */
#include "game/tutorial/TutorialSpotlight.h"

#include "base/application/App.h"
#include "base/application/AppJugglerCollection.h"
#include "base/assets/Assets.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/Transformations.h"

namespace tormalo {
namespace {

using TileMapConstants::MATCH_TILE_SIZE_X;
using TileMapConstants::MATCH_TILE_SIZE_Y;

constexpr double DIM = 0.6;
constexpr double LIT = 0;
constexpr double FADE_IN_SECONDS = 0.5;

/// A player's spot is higher up his tile and larger, so that it takes in the whole figure.
constexpr Point PLAYER_SPOT_OFFSET{MATCH_TILE_SIZE_X / 2.0, MATCH_TILE_SIZE_Y / 3.0};
constexpr Point PLAYER_SPOT_SIZE{MATCH_TILE_SIZE_X * 1.5, MATCH_TILE_SIZE_Y * 1.5};
constexpr Point CELL_SPOT_OFFSET{MATCH_TILE_SIZE_X / 2.0, MATCH_TILE_SIZE_Y / 2.0};
constexpr Point CELL_SPOT_SIZE{MATCH_TILE_SIZE_X, MATCH_TILE_SIZE_X};

/// The shape's picture adds a faint light to the middle of the spot.
constexpr double GLOW = 0.12;

void showSpotlight(Engine& engine, TutorialSpotlight& holder, AddToLayerSignal& addToLayer, Point boardPixel,
                   Point size) {
    const CameraNode* camera = engine.nodes<CameraNode>().first();
    // Without a camera no board pixel can be turned into a screen pixel, so nothing is shown.
    if (!camera)
        return;
    // The view has to exist before `aim`, which would otherwise keep the place but move nothing.
    SpotlightView& spotlight = holder.getSpotlight();
    holder.aim(camera->camera, boardPixel, size);
    spotlight.alpha = 0;
    // A fade left from an earlier call would go on writing alpha beside the new one.
    juggler(JugglerType::UI).removeTweens(spotlight);
    juggler(JugglerType::UI).tween(spotlight, FADE_IN_SECONDS).to(spotlight.alpha, 1);
    // A spotlight that still has a parent is only moved and faded in again.
    if (!spotlight.parent())
        addToLayer.dispatch({LayerConstants::TUTORIAL_SPOTLIGHT, spotlight.shared_from_this()});
}

} // namespace

SpotlightView::SpotlightView(const Texture& shape, const Texture& shade, double dim, double lit)
    : shape_(shape), shade_(shade), dim_(dim), lit_(lit) {
    touchable = false;
}

void SpotlightView::setSpot(Point center, Point size) {
    center_ = center;
    size_ = size;
}

Rect SpotlightView::localBounds() {
    return {0, 0, static_cast<double>(App::width()), static_cast<double>(App::height())};
}

void SpotlightView::draw(Painter& painter, const DrawState& state) {
    const Rect screen = localBounds();
    const Rect spot{center_.x - size_.x / 2, center_.y - size_.y / 2, size_.x, size_.y};

    // Around the spot's rectangle the dimming is whole.
    const DrawState dimmed = state.nested({}, dim_);
    // The strips above and below take the full width, those at the sides only the spot's height:
    // where two overlapped, the screen would be dimmed twice, to 0.84 instead of 0.6.
    painter.fill(dimmed, {screen.x, screen.y, screen.width, spot.y - screen.y}, BLACK);
    painter.fill(dimmed, {screen.x, spot.y + spot.height, screen.width, screen.height - spot.y - spot.height}, BLACK);
    painter.fill(dimmed, {screen.x, spot.y, spot.x - screen.x, spot.height}, BLACK);
    painter.fill(dimmed, {spot.x + spot.width, spot.y, screen.width - spot.x - spot.width, spot.height}, BLACK);

    // Inside it the shade's picture dims what lies outside the round shape, with a soft rim, so that it adds up with
    // `lit` to `dim` at the corners.
    if (lit_ > 0)
        painter.fill(state.nested({}, lit_), spot, BLACK);
    // Two layers let through the product of what each lets through. With `dim` 0.6 and `lit` 0.2
    // this alpha is 1 - 0.4 / 0.8 = 0.5, and 0.8 * 0.5 leaves 0.4 of the light, as outside the
    // spot. `lit` must stay below 1.
    painter.drawPart(state.nested({}, 1 - (1 - dim_) / (1 - lit_)), shade_, shade_.frame(), spot);

    const Rect frame = shape_.frame();
    painter.drawPart(state.nested({}, GLOW), shape_, frame, spot);
}

SpotlightView& TutorialSpotlight::getSpotlight() {
    if (!spotlight_)
        spotlight_ =
            std::make_shared<SpotlightView>(Assets::texture("spotlight"), Assets::texture("spotlight_shade"), DIM, LIT);
    return *spotlight_;
}

void TutorialSpotlight::aim(const CameraComponent& camera, Point boardPixel, Point size) {
    boardPixel_ = boardPixel;
    size_ = size;
    follow(camera);
}

void TutorialSpotlight::follow(const CameraComponent& camera) {
    // The size is scaled anew on each call, so that a changed scale factor counts too: 100 design
    // pixels at a factor of 2 cover 200.
    if (spotlight_)
        spotlight_->setSpot(camera.boardToScreen(boardPixel_), size_ * App::scaleFactor());
}

void PlaceSpotlightCommand::execute() {
    if (const CameraNode* camera = engine.nodes<CameraNode>().first())
        spotlight.follow(camera->camera);
}

void ShowPlayerSpotlightCommand::execute() {
    if (!player)
        return;
    interaction.allowedTiles = std::vector{player->cell()};
    const Point pixel = player->transformation.worldToPixel(player->cell()) + PLAYER_SPOT_OFFSET;
    showSpotlight(engine, spotlight, addToLayer, pixel, PLAYER_SPOT_SIZE);
}

void ShowBallSpotlightCommand::execute() {
    const BallNode* ball = balls.getBall();
    if (!ball)
        return;
    interaction.allowedTiles = std::vector{ball->cell()};
    const Point pixel = ball->transformation.worldToPixel(ball->cell()) + CELL_SPOT_OFFSET;
    showSpotlight(engine, spotlight, addToLayer, pixel, CELL_SPOT_SIZE);
}

void ShowPositionSpotlightCommand::execute() {
    interaction.allowedTiles = std::vector{position};
    // A bare position has no entity that brings its own transformation, so the default one serves.
    const Point pixel = Transformations::defaultHex().worldToPixel(position) + CELL_SPOT_OFFSET;
    showSpotlight(engine, spotlight, addToLayer, pixel, CELL_SPOT_SIZE);
}

void ShowEngineSpotlightCommand::execute() {
    showSpotlight(engine, spotlight, addToLayer, spot.pos, spot.size);
}

void RemoveSpotlightCommand::execute() {
    clearLayer.dispatch(LayerConstants::TUTORIAL_SPOTLIGHT);
}

} // namespace tormalo
