/*
 * Steps a Juggler by hand and checks when its tweens and delayed calls run, end or are dropped,
 * and that the easing curves have no jumps.
 */
#include "framework/tween/Juggler.h"

#include <gtest/gtest.h>

namespace tormalo {
namespace {

struct Dot : Lifetime {
    double x = 0;
};

TEST(Juggler, ATweenStartsFromTheValueAfterItsDelayAndDropsPausedTime) {
    Juggler juggler;
    Dot dot;
    int completions = 0;
    juggler.tween(dot, 2).to(dot.x, 30).delay(1).onComplete([&] { ++completions; });
    juggler.advanceTime(0.5);
    dot.x = 10;
    // Two seconds have passed, one of them delay, so the tween is halfway from the 10 set during
    // the delay to 30.
    juggler.advanceTime(1.5);
    EXPECT_DOUBLE_EQ(dot.x, 20);

    juggler.paused = true;
    juggler.advanceTime(100);
    juggler.paused = false;
    juggler.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(dot.x, 25);
    juggler.advanceTime(7);
    juggler.advanceTime(7);
    EXPECT_EQ(dot.x, 30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(juggler.containsTweens(dot));
}

TEST(Juggler, ACallMayPurgeItsClockAndStartAnew) {
    Juggler juggler;
    std::string calls;
    juggler.delayCall(1, [&] {
        juggler.purge();
        juggler.delayCall(0, [&] { calls += "new "; });
        calls += "first ";
    });
    juggler.delayCall(1, [&] { calls += "purged "; });
    for (int frame = 0; frame < 60; ++frame)
        juggler.advanceTime(1.0 / 60);
    // The call came at the sixtieth step exactly: any sooner and "new " would have followed in a
    // later step. A call added during a step waits for the next one, even with no delay.
    EXPECT_EQ(calls, "first ");
    juggler.advanceTime(0);
    EXPECT_EQ(calls, "first new ");
}

TEST(Juggler, JobsEndWithTheirOwner) {
    Juggler juggler;
    auto dot = std::make_unique<Dot>();
    Lifetime timer;
    juggler.tween(*dot, 1).to(dot->x, 1).onComplete([] { ADD_FAILURE(); });
    juggler.delayCall(timer, 1, [] { ADD_FAILURE(); });
    dot.reset();
    // Renewing ends the jobs bound to the old lifetime although the object lives on.
    timer.renew();
    juggler.advanceTime(2);
}

TEST(Easing, RunsFromZeroToOneWithoutAJump) {
    for (const Easing easing : {Easing::LINEAR, Easing::EASE_OUT, Easing::EASE_IN_OUT, Easing::EASE_OUT_BOUNCE}) {
        EXPECT_EQ(eased(easing, 0), 0);
        EXPECT_EQ(eased(easing, 1), 1);
        // A rise of 0.006 per thousandth allows a slope of up to 6.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(easing, step / 1000.0), eased(easing, (step + 1) / 1000.0), 0.006);
    }
}

} // namespace
} // namespace tormalo
