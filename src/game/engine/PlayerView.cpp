/*
 * Shows a footballer as two children of one view, the animated clip and the status icon, which can
 * be moved and faded apart. Slides, scale and giving way act on the clip, while `show` and `hide`
 * fade the whole view. The constructor puts the view on the engine's juggler, whose time reaches
 * the clip through `advanceTime`, at once or gathered up to the next beat.
 */
#include "game/engine/PlayerView.h"

#include "base/application/AppJugglerCollection.h"
#include "base/application/Runtime.h"
#include "base/assets/Assets.h"
#include "base/util/MathBase.h"
#include "framework/spriter/Spriter.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/Transformations.h"

#include <fmt/core.h>

namespace tormalo {
namespace {

constexpr double GOOD_CHANCE = 0.66;
constexpr double BAD_CHANCE = 0.32;
constexpr Point ICON_POSITION{TileMapConstants::MATCH_TILE_SIZE_X / 2.0, 80};

constexpr double MODE_DEPENDING_ASSET_OFFSET = 15;
constexpr double CLASH_ASSET_TWEEN_DURATION = 0.4;
constexpr double FADE_SECONDS = 0.3;
constexpr double SECONDS_DOWN_AFTER_GOAL = 0.7;
/// Enough to see the ball and the outline of boots through him, while he is still plainly there.
constexpr double GIVING_WAY_ALPHA = 0.5;

/// Gives each figure a head start of its own on its idle, so that a team does not bob in step. Steps of the golden
/// ratio keep any run of figures well apart, and leave the game's random source alone.
struct IdlePhases {
    static constexpr double SPAN_SECONDS = 1.5;

    int figures = 0;

    double next() { return MathBase::goldenShare(figures++) * SPAN_SECONDS; }
};

// An attacker in state `CHANCE_BAD` gets `cta_attacker_3`. Any type other than `ATTACKER` gets the
// defender's icon.
const Texture& iconOf(RolePositionEnum type, PlayerUI::State state) {
    const std::string_view kind = type == RolePositionEnum::ATTACKER ? "attacker" : "defender";
    return Assets::texture(fmt::format("cta_{}_{}", kind, static_cast<int>(state)));
}

// Old tweens go first, or two of them would pull at the same x and y. The new one is returned so
// that a caller can hang a follow-up on it, as `stepAside` does.
Tween& slide(DisplayObject& object, Point target) {
    Juggler& clock = juggler(JugglerType::ENGINE);
    clock.removeTweens(object);
    return clock.tween(object, CLASH_ASSET_TWEEN_DURATION).to(object.x, target.x).to(object.y, target.y);
}

} // namespace

PlayerUI::PlayerUI(RolePositionEnum fieldPlayerType)
    : Image(iconOf(fieldPlayerType, State::DEFAULT)), type_(fieldPlayerType) {
    alignPivot();
}

// Both bounds belong to the outer ranges: 0.66 is already good and 0.32 still bad, while 0.5 is
// equal.
void PlayerUI::setColorByConstitutionComparison(double winChance) {
    if (winChance >= GOOD_CHANCE)
        setState(State::CHANCE_GOOD);
    else
        setState(winChance <= BAD_CHANCE ? State::CHANCE_BAD : State::CHANCE_EQUAL);
}

void PlayerUI::setState(State state) {
    if (std::exchange(state_, state) != state)
        setTexture(iconOf(type_, state));
}

// The clip is added before the status, so that the icon is drawn over the figure. The phase is set
// before the first `playAnimation`, which may use it.
PlayerView::PlayerView(int defaultFacing, const SpriterAnimation& animation)
    : mirrorValue(defaultFacing),
      ownSkin_(animation),
      clip_(add<Spriter>(animation)),
      status_(add<Sprite>()),
      idlePhase_(Runtime::state<IdlePhases>().next()) {
    playAnimation(AniEnum::IDLE, defaultFacing);
    juggler(JugglerType::ENGINE).add(*this);
}

void PlayerView::advanceTime(double seconds) {
    const std::string_view name = animationName();
    const bool isIdling = name == nameOf(AniEnum::IDLE) || name == nameOf(AniEnum::IDLE_ATTENTION) ||
                          name == nameOf(AniEnum::IDLE_WITH_BALL);
    const double beat = juggler(JugglerType::ENGINE).beatsOf(IDLE_BEAT_SECONDS);
    idleSecondsHeld_ += seconds;
    // Held time is handed over whole, so none is lost: if three idle frames of 0.02 seconds pass
    // and the beat changes on the third, the clip gets 0.06 at once. Outside an idle each frame
    // passes straight through, and `lastBeat_` stays as it was.
    if (!isIdling || beat != std::exchange(lastBeat_, beat))
        clip_.advanceTime(std::exchange(idleSecondsHeld_, 0));
}

void PlayerView::rotate(int newDir) {
    dir_ = newDir;
    clip_.scaleX = playerScale_ * dir_;
}

// `scaleX` carries both size and facing, so it has to be worked out again through `rotate`.
void PlayerView::setPlayerScale(double scale) {
    playerScale_ = clip_.scaleY = scale;
    rotate(dir_);
}

void PlayerView::setOffset(int offsetX, int offsetY) {
    offset_ = {offsetX, offsetY};
    placeFigure({0, 0});
}

void PlayerView::playAnimation(AniEnum aniEnum, int newDir, std::function<void()> callback,
                               std::optional<AniEnum> nextAniEnum) {
    playAnimationByName(nameOf(aniEnum), newDir, std::move(callback), nextAniEnum ? nameOf(*nextAniEnum) : "");
}

void PlayerView::playAnimationByName(std::string_view name, int newDir, std::function<void()> callback,
                                     std::string_view nextAnimationName) {
    // Must be read before `play`, which changes the current name. Asking again for the idle that
    // already runs gives no second head start.
    const bool beginsToIdle =
        name != animationName() && (name == nameOf(AniEnum::IDLE) || name == nameOf(AniEnum::IDLE_ATTENTION));
    clip_.play(name, nextAnimationName, std::move(callback));
    // What an idle held back is not played on into the next animation.
    idleSecondsHeld_ = 0;
    if (beginsToIdle)
        clip_.advanceTime(idlePhase_);
    if (newDir != DirectionConstants::NONE)
        rotate(newDir);
}

std::string_view PlayerView::animationName() const {
    return clip_.currentAnimationName();
}

void PlayerView::normalMode() {
    slideFigure({0, 0});
    slideStatus({0, 0});
}

void PlayerView::show() {
    juggler(JugglerType::ENGINE).tween(*this, FADE_SECONDS).to(alpha, 1);
    showStatus();
}

void PlayerView::hide() {
    juggler(JugglerType::ENGINE).tween(*this, FADE_SECONDS).to(alpha, 0);
    hideStatus();
}

void PlayerView::vanish() {
    // A fade still running would otherwise write its own alpha over the zero.
    juggler(JugglerType::ENGINE).removeTweens(*this);
    alpha = 0;
    hideStatus();
}

void PlayerView::wear(const SpriterAnimation& skin) {
    clip_.wear(skin);
}

void PlayerView::wearOwnSkin() {
    clip_.wear(ownSkin_);
}

const SpriterAnimation& PlayerView::skin() const {
    return clip_.skin();
}

void PlayerView::giveWay(bool inFront) {
    clip_.alpha = inFront ? GIVING_WAY_ALPHA : 1;
}

double PlayerView::figureAlpha() const {
    return clip_.alpha;
}

void PlayerView::addPlayerUI(std::shared_ptr<PlayerUI> playerUI) {
    playerUI->setPosition(ICON_POSITION.x, ICON_POSITION.y);
    status_.addChild(std::move(playerUI));
}

// The offset is added here and in `slideFigure`, so a shift of zero means the normal place in
// both.
void PlayerView::placeFigure(Point shift) {
    clip_.setPosition(offset_.x + shift.x, offset_.y + shift.y);
}

Tween& PlayerView::slideFigure(Point shift) {
    return slide(clip_, offset_ + shift);
}

void PlayerView::slideStatus(Point shift) {
    slide(status_, shift);
}

void FieldPlayerView::clashMode() {
    // With a `mirrorValue` of 1 the shift is (-15, 15), with -1 it is (15, -15), so two opponents
    // part along a diagonal.
    const Point shift = Point{-mirrorValue, mirrorValue} * MODE_DEPENDING_ASSET_OFFSET;
    stepAside(shift);
    slideStatus(shift);
}

void FieldPlayerView::clashModeWithBall(bool hasBall) {
    // Here the ball and not the side decides the vertical part: a `mirrorValue` of 1 gives (-15,
    // 15) with the ball and (-15, -15) without. The icon stays where it is.
    stepAside(Point{-mirrorValue, hasBall ? 1 : -1} * MODE_DEPENDING_ASSET_OFFSET);
}

void FieldPlayerView::stepAside(Point shift) {
    // `mirrorValue` is read when the slide ends, not when it starts.
    slideFigure(shift).onComplete([this] { rotate(mirrorValue); });
}

void KeeperPlayerView::playJumpToBall(CubePos targetWorldPosition, bool willBeAGoal) {
    playAnimation(AniEnum::IDLE_CATCH, DirectionConstants::NONE, [this, willBeAGoal] {
        if (willBeAGoal)
            juggler(JugglerType::ENGINE).delayCall(*this, SECONDS_DOWN_AFTER_GOAL, [this] {
                playAnimation(AniEnum::IDLE_SAD);
            });
        else
            playAnimation(AniEnum::IDLE_WITH_BALL);
    });

    // The board keeps the view on his cell, which is the target already, so it is the figure inside that glides.
    const Point target = Transformations::defaultHex().worldToPixel(targetWorldPosition);
    // Needs the old x and y, so it comes before `setPosition`. From (100, 50) to a target of (160,
    // 80) the figure is shifted by (-60, -30), which keeps it in place on the screen until the
    // slide brings the shift to zero.
    placeFigure(Point{x, y} - target);
    setPosition(target.x, target.y);
    slideFigure({0, 0});
}

} // namespace tormalo
