#pragma once
/// The footballers' figures, on the boards and in the menus. All their motion runs on the engine's clock.

#include "base/engine/HexCoordinates.h"
#include "framework/display/Images.h"
#include "framework/display/Sprite.h"
#include "game/gameplay/enum/AniEnum.h"
#include "game/gameplay/enum/PlayerEnums.h"

namespace tormalo {

class Spriter;
class SpriterAnimation;

/// The icon at a field player's feet. Its shape tells attacker from defender, its colour his odds in a clash.
class PlayerUI : public Image {
public:
    /// The numbers end the textures' names.
    enum class State { DEFAULT = 0, CHANCE_GOOD = 1, CHANCE_EQUAL = 2, CHANCE_BAD = 3 };

    explicit PlayerUI(RolePositionEnum fieldPlayerType);

    State state() const { return state_; }
    void setColorByConstitutionComparison(double winChance);
    void setToDefaultColor() { setState(State::DEFAULT); }

private:
    void setState(State state);

    RolePositionEnum type_;
    State state_ = State::DEFAULT;
};

/// An animated figure with room for a status icon. Facings are `DirectionConstants`; passing `NONE` keeps the facing.
class PlayerView : public Sprite, public Animatable {
public:
    /// Starts out idle, facing `defaultFacing`.
    PlayerView(int defaultFacing, const SpriterAnimation& animation);

    /// The facing towards the goal that he attacks. Changing it does not turn him.
    int mirrorValue;

    int dir() const { return dir_; }
    void rotate(int newDir);

    void setPlayerScale(double scale);

    /// Where the point between his feet lies in the view.
    void setOffset(int offsetX, int offsetY);

    /// When an animation that does not loop has ended, the next one follows if there is one, or else the callback.
    /// With neither the figure vanishes.
    void playAnimation(AniEnum aniEnum, int newDir = DirectionConstants::NONE, std::function<void()> callback = {},
                       std::optional<AniEnum> nextAniEnum = {});
    void playAnimationByName(std::string_view name, int newDir = DirectionConstants::NONE,
                             std::function<void()> callback = {}, std::string_view nextAnimationName = {});
    std::string_view animationName() const;

    /// Slides back to the middle of his cell.
    void normalMode();

    /// The figure fades; the status comes and goes at once.
    void show();
    void hide();
    /// Gone at once, as when the clash's cloud, which has him in it, takes his place.
    void vanish();

    /// Another skin of his rig, such as a clash's that has the rival in it, until `wearOwnSkin`.
    void wear(const SpriterAnimation& skin);
    void wearOwnSkin();
    const SpriterAnimation& skin() const;

    /// Fades the figure, but not his icon, while he stands in front of what must stay in sight.
    void giveWay(bool inFront);
    /// How much of the figure shows, apart from his fades in and out.
    double figureAlpha() const;

    void addPlayerUI(std::shared_ptr<PlayerUI> playerUI);
    void showStatus() { status_.visible = true; }
    void hideStatus() { status_.visible = false; }

    /// Moves the figure on. While he idles, his pose moves only on the beat that all the figures share, so that the
    /// frames between two beats equal the one before and are not drawn again.
    void advanceTime(double seconds) override;

protected:
    /// These count from the figure's normal place. A slide ends the one before it.
    void placeFigure(Point shift);
    Tween& slideFigure(Point shift);
    void slideStatus(Point shift);

private:
    const SpriterAnimation& ownSkin_;
    Spriter& clip_;
    Sprite& status_;
    Point offset_{0, 0};
    double playerScale_ = 1;
    int dir_ = DirectionConstants::RIGHT;
    double idlePhase_;
    double idleSecondsHeld_ = 0; ///< Since his pose last moved, while he idles.
    double lastBeat_ = 0;
};

/// Only field players ever share a cell. The two clash modes move them apart, each towards his own goal.
class FieldPlayerView : public PlayerView {
public:
    using PlayerView::PlayerView;

    /// The left side's figure also moves down, the right side's up.
    void clashMode();

    /// The ball's holder also moves down, his attacker up.
    void clashModeWithBall(bool hasBall);

private:
    void stepAside(Point shift);
};

class KeeperPlayerView : public PlayerView {
public:
    using PlayerView::PlayerView;

    /// Dives from where he is drawn to the cell on which the caller has just put him.
    void playJumpToBall(CubePos targetWorldPosition, bool willBeAGoal);
};

} // namespace tormalo
