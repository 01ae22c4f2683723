#pragma once
/// The harness as tests use it: a problem that the test did not take fails it.

#include "support/GameHarness.h"

#include <gmock/gmock.h>

namespace tormalo {

class TestGame : public GameHarness {
public:
    using GameHarness::GameHarness;

    ~TestGame() { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }
};

/// A fixture whose game has just shown its first screen.
struct GameTest : testing::Test {
    TestGame game;

    GameTest() { game.skipSplash(); }
};

} // namespace tormalo
