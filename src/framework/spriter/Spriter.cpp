/*
 * Keeps an animation's clock and turns it into drawn pictures. `play` picks the animation,
 * `advanceTime` moves the time and copies both to `shown_` and `shownTime_`, and `forEachPart`
 * works out the pose from that copy the first time `draw` or `localBounds` asks after an advance.
 * As the shown state is apart from the current one, an animation can end and start the next while
 * its last pose stays visible.
 */
#include "framework/spriter/Spriter.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tormalo {

Spriter::Spriter(const SpriterAnimation& animation) : animation_(&animation), pose_(animation.project()) {
    name = animation.name();
}

void Spriter::play(std::string_view animName, std::string_view nextAnim, std::function<void()> callback, bool force) {
    nextAnim_ = nextAnim;
    callback_ = std::move(callback);
    staysAtEnd_ = callback_ != nullptr;

    const spriter::Animation* requested = animation_->project().findAnimation(animName);
    if (!requested)
        return;
    // Before the first `play`, `current_` is null and so differs from `requested`; `hasEnded`,
    // which dereferences it, is then not reached.
    if (force || requested != current_ || hasEnded() || !visible)
        currentTime_ = 0;
    if (!visible)
        shown_ = nullptr;
    current_ = requested;
    visible = true;
}

void Spriter::wear(const SpriterAnimation& skin) {
    if (&skin.project() != &animation_->project())
        throw std::invalid_argument(fmt::format("The skin {} is not one of {}", skin.name(), animation_->name()));
    // The pose stays valid, as it depends on the project alone and textures are looked up on each
    // visit.
    animation_ = &skin;
}

void Spriter::advanceTime(double seconds) {
    constexpr double MILLISECONDS = 1000;
    if (!visible || !current_)
        return;
    currentTime_ += seconds * playbackSpeed * MILLISECONDS;
    shown_ = current_;
    shownTime_ = currentTime_;
    isPosed_ = false;
    // This has to stay last: nothing may touch the clip after its callback has run.
    if (hasEnded())
        handleEnd();
}

bool Spriter::hasEnded() const {
    return current_->length == 0 || (!current_->isLooping && currentTime_ >= current_->length);
}

void Spriter::handleEnd() {
    // `play` overwrites `nextAnim_` before it looks up the name it was given, so the name is moved
    // out first.
    if (!nextAnim_.empty())
        play(std::exchange(nextAnim_, {}));
    else if (callback_)
        std::exchange(callback_, nullptr)(); // May well destroy the clip.
    else if (!staysAtEnd_ && !current_->isLooping)
        visible = false;
}

template <class Visitor>
void Spriter::forEachPart(Visitor visit) {
    if (!shown_)
        return;
    if (!std::exchange(isPosed_, true))
        pose_.set(*shown_, spriter::timeWithin(*shown_, shownTime_));
    for (const spriter::Pose::Part& part : pose_.parts())
        if (const Texture* texture = animation_->textureOf(part.file); texture && part.alpha > 0)
            visit(*texture, part);
}

Rect Spriter::localBounds() {
    std::optional<Rect> all;
    forEachPart([&](const Texture& texture, const spriter::Pose::Part& part) {
        const Rect covered = part.transform(texture.frame());
        all = all ? all->unitedWith(covered) : covered;
    });
    return all.value_or(Rect{});
}

void Spriter::draw(Painter& painter, const DrawState& state) {
    forEachPart([&](const Texture& texture, const spriter::Pose::Part& part) {
        painter.drawTexture(state.nested(part.transform, part.alpha), texture);
    });
}

} // namespace tormalo
