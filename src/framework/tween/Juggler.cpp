/*
 * Moves timed jobs forward frame by frame. A juggler hands the frame's seconds to each running job
 * in order of adding, then drops those that are finished or whose owner has gone. Tweens, delayed
 * calls and animations share that one list and are told apart by dynamic type and owner address. A
 * tween is already in the list while its setters are being chained, so they are meant to be called
 * before the next advance.
 */
#include "framework/tween/Juggler.h"

#include <array>

namespace tormalo {
namespace {

/// Sixtieths of a second do not add up exactly; without this a job could end a frame late.
constexpr double TIME_TOLERANCE = 1e-9;

double cubed(double value) {
    return value * value * value;
}

/// A fall and three ever smaller hops, all arcs of one parabola.
double bounced(double ratio) {
    struct Arc {
        double end, apex, height;
    };
    // Each arc is as high as half its width squared, so it meets 1 at both ends and the hops join
    // without a jump. For ratio 0.5 the time is 1.375, which falls in the second arc: 0.75 + 0.125
    // * 0.125 = 0.765625.
    constexpr std::array ARCS{Arc{1, 0, 1}, Arc{2, 1.5, 0.25}, Arc{2.5, 2.25, 0.0625}, Arc{2.75, 2.625, 0.015625}};
    const double time = ratio * ARCS.back().end;
    for (const Arc& arc : ARCS)
        if (time < arc.end)
            return 1 - arc.height + (time - arc.apex) * (time - arc.apex);
    return 1;
}

class Animation final : public JugglerJob {
public:
    Animation(Animatable& animatable, const Lifetime& owner) : JugglerJob(&owner), animatable_(animatable) {}

    void advance(double seconds) override { animatable_.advanceTime(seconds); }

private:
    Animatable& animatable_;
};

class DelayedCall final : public JugglerJob {
public:
    DelayedCall(const Lifetime* owner, double seconds, std::function<void()> callback)
        : JugglerJob(owner), timeLeft_(seconds), callback_(std::move(callback)) {}

    void advance(double seconds) override {
        timeLeft_ -= seconds;
        if (timeLeft_ <= TIME_TOLERANCE) {
            // Finished before the callback runs, so a callback that throws or advances the juggler
            // again does not make the call happen twice.
            finish();
            callback_();
        }
    }

private:
    double timeLeft_;
    std::function<void()> callback_;
};

// Matches the exact type only, and no job that is finished, without owner, or whose owner's life
// has ended.
template <class Kind>
auto jobOf(const Lifetime& owner) {
    return [&owner](const JugglerJob& job) { return job.isRunningFor(owner) && typeid(job) == typeid(Kind); };
}

} // namespace

double eased(Easing easing, double ratio) {
    switch (easing) {
    case Easing::EASE_OUT: return 1 - cubed(1 - ratio);
    // Two mirrored halves that meet at 0.5: ratio 0.25 gives 0.0625 and 0.75 gives 0.9375.
    case Easing::EASE_IN_OUT: return ratio < 0.5 ? cubed(2 * ratio) / 2 : 1 - cubed(2 - 2 * ratio) / 2;
    case Easing::EASE_OUT_BOUNCE: return bounced(ratio);
    case Easing::LINEAR: break;
    }
    return ratio;
}

Tween& Tween::to(double& field, double value) {
    tracks_.push_back({&field, field, value});
    return *this;
}

Tween& Tween::ease(Easing easing) {
    easing_ = easing;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // Sets the clock rather than adding to it, so a second delay replaces the first. Time beyond
    // the delay counts for the movement: 0.1 of delay and a step of 0.15 start it at 0.05.
    time_ = -seconds;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::advance(double seconds) {
    time_ += seconds;
    if (time_ < 0)
        return;
    // Start values are read once, on the first step after the delay, because other jobs may have
    // moved the fields since `to` was called.
    if (!std::exchange(hasStarted_, true))
        for (Track& track : tracks_)
            track.from = *track.field;

    // A duration of 0 fails this test and goes straight to the end values, so the division below
    // never has a zero divisor.
    if (time_ < duration_ - TIME_TOLERANCE) {
        const double progress = eased(easing_, time_ / duration_);
        for (const Track& track : tracks_)
            *track.field = track.from + (track.to - track.from) * progress;
        return;
    }
    for (const Track& track : tracks_)
        *track.field = track.to;
    finish();
    if (onComplete_)
        onComplete_();
}

void Juggler::advanceTime(double seconds) {
    if (paused)
        return;
    elapsed_ += seconds;
    // Asked again just before each turn, as an earlier job in the same frame may have ended this
    // one's owner.
    jobs_.forEach([&](JugglerJob& job) {
        if (job.isRunning())
            job.advance(seconds);
    });
    jobs_.removeIf([](const JugglerJob& job) { return !job.isRunning(); });
}

void Juggler::add(Animatable& animatable, const Lifetime& owner) {
    if (!contains(owner))
        jobs_.add(std::make_shared<Animation>(animatable, owner));
}

void Juggler::remove(const Lifetime& animatable) {
    jobs_.removeIf(jobOf<Animation>(animatable));
}

bool Juggler::contains(const Lifetime& animatable) const {
    return jobs_.any(jobOf<Animation>(animatable));
}

// The list owns the tween: the reference is for chaining setters and dangles once the job has been
// dropped.
Tween& Juggler::tween(const Lifetime& target, double seconds) {
    const auto tween = std::make_shared<Tween>(target, seconds);
    jobs_.add(tween);
    return *tween;
}

void Juggler::removeTweens(const Lifetime& target) {
    jobs_.removeIf(jobOf<Tween>(target));
}

bool Juggler::containsTweens(const Lifetime& target) const {
    return jobs_.any(jobOf<Tween>(target));
}

void Juggler::delayCall(double seconds, std::function<void()> callback) {
    jobs_.add(std::make_shared<DelayedCall>(nullptr, seconds, std::move(callback)));
}

void Juggler::delayCall(const Lifetime& owner, double seconds, std::function<void()> callback) {
    jobs_.add(std::make_shared<DelayedCall>(&owner, seconds, std::move(callback)));
}

} // namespace tormalo
