#pragma once
/// The clip that plays a project's animations, one at a time, while a juggler advances it.

#include "framework/display/DisplayObject.h"
#include "framework/spriter/SpriterAnimation.h"
#include "framework/spriter/SpriterPose.h"
#include "framework/tween/Juggler.h"

namespace tormalo {

/// Its origin is the project's. It shows nothing until it has been advanced once after a `play`. Advancing only moves
/// the time: the pose is worked out when the clip is drawn, measured or hit-tested.
class Spriter : public DisplayObject, public Animatable {
public:
    /// The animation must outlive the clip.
    explicit Spriter(const SpriterAnimation& animation);

    double playbackSpeed = 1;

    /// Shows the clip and starts the animation, unless it is running already and `force` is false. Only an animation
    /// that does not loop ever ends. Then `nextAnim` starts; without one the callback runs, and the last pose stays;
    /// without that the clip hides itself. An unknown name changes only what happens at the end of the running
    /// animation.
    void play(std::string_view animName, std::string_view nextAnim = {}, std::function<void()> callback = {},
              bool force = false);

    /// Dresses the clip in another skin of its project; the running animation goes on where it is. The skin must
    /// outlive the clip, as the first one must.
    void wear(const SpriterAnimation& skin);
    const SpriterAnimation& skin() const { return *animation_; }

    /// Empty before the first `play`.
    std::string_view currentAnimationName() const { return current_ ? current_->name : std::string_view(); }

    /// A hidden clip stands still.
    void advanceTime(double seconds) override;

    Rect localBounds() override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    bool hasEnded() const;
    void handleEnd();

    /// Calls `visit(texture, part)` for the visible parts of the pose, back to front.
    template <class Visitor>
    void forEachPart(Visitor visit);

    const SpriterAnimation* animation_;
    const spriter::Animation* current_ = nullptr;
    double currentTime_ = 0; ///< Milliseconds since it started, never wrapped.

    std::string nextAnim_;
    std::function<void()> callback_;
    bool staysAtEnd_ = false;

    /// As of the last advance, so that a `play` shows from the next one on.
    const spriter::Animation* shown_ = nullptr;
    double shownTime_ = 0;
    spriter::Pose pose_;
    bool isPosed_ = false;
};

} // namespace tormalo
