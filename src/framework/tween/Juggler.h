#pragma once
/// A clock that runs tweens, delayed calls and animations. All times are seconds.

#include "framework/util/Lifetime.h"
#include "framework/util/WalkableList.h"

#include <cmath>
#include <functional>

namespace tormalo {

/// Something that moves on with a juggler's time, such as a frame clip.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// All but the last are cubic.
enum class Easing { LINEAR, EASE_OUT, EASE_IN_OUT, EASE_OUT_BOUNCE };

/// Takes the share of a tween's time that has passed to the share of its way.
double eased(Easing easing, double ratio);

/// One thing that a juggler does, until it is finished or its owner has gone.
class JugglerJob {
public:
    /// Without an owner only a purge ends it early.
    explicit JugglerJob(const Lifetime* owner) : owner_(owner), watch_(owner ? owner->watch() : Lifetime::Watch{}) {}
    virtual ~JugglerJob() = default;

    bool isRunning() const { return !isFinished_ && (!owner_ || !watch_.expired()); }
    bool isRunningFor(const Lifetime& owner) const { return owner_ == &owner && isRunning(); }

    virtual void advance(double seconds) = 0;

protected:
    void finish() { isFinished_ = true; }

private:
    const Lifetime* owner_;
    Lifetime::Watch watch_;
    bool isFinished_ = false;
};

/// Moves numbers of its target from the values that they have when its delay is over:
///
///     juggler.tween(view, 0.2).to(view.alpha, 0).ease(Easing::EASE_OUT).onComplete([&view] { view.removeFromParent();
///     });
class Tween final : public JugglerJob {
public:
    Tween(const Lifetime& target, double seconds) : JugglerJob(&target), duration_(seconds) {}

    /// The field must live as long as the target.
    Tween& to(double& field, double value);

    Tween& ease(Easing easing);
    Tween& delay(double seconds);
    Tween& onComplete(std::function<void()> callback);

    void advance(double seconds) override;

private:
    struct Track {
        double* field;
        double from;
        double to;
    };

    std::vector<Track> tracks_;
    std::function<void()> onComplete_;
    Easing easing_ = Easing::LINEAR;
    double duration_;
    double time_ = 0; ///< Below 0 during the delay.
    bool hasStarted_ = false;
};

/// Advances its jobs in order of adding, and holds their targets weakly. A job may add, remove or purge jobs: what is
/// removed is not advanced again, and what is added waits for the next frame.
class Juggler {
public:
    /// While paused the time is dropped, not saved up. A pause that a job sets holds from the next frame on.
    bool paused = false;

    void advanceTime(double seconds);

    /// The seconds that it has advanced in all, its pauses left out.
    double elapsed() const { return elapsed_; }

    /// The beats of `seconds` that it has advanced, to the nearest: what moves only on the beats of one clock moves on
    /// the same frames. Rounding, where a beat lies half a frame from either, keeps two frames off one beat.
    double beatsOf(double seconds) const { return std::floor(elapsed_ / seconds + 0.5); }

    /// Adding it again changes nothing.
    template <class T>
    void add(T& animatable) {
        add(animatable, animatable);
    }

    void remove(const Lifetime& animatable);
    bool contains(const Lifetime& animatable) const;

    Tween& tween(const Lifetime& target, double seconds);
    void removeTweens(const Lifetime& target);
    bool containsTweens(const Lifetime& target) const;

    /// For a callback that needs only what lasts the whole run, such as models and signals.
    void delayCall(double seconds, std::function<void()> callback);

    /// The call is dropped when the owner's life ends first: `Lifetime::renew` is the way to cancel it.
    void delayCall(const Lifetime& owner, double seconds, std::function<void()> callback);

    void purge() { jobs_.clear(); }

private:
    void add(Animatable& animatable, const Lifetime& owner);

    WalkableList<JugglerJob> jobs_;
    double elapsed_ = 0;
};

} // namespace tormalo
