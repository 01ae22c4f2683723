/*
 * Times four costs of the running game: drawing animated figures, ticking a still scene, building
 * a match board and choosing a computer move. Each benchmark sets up its scene before its loop, so
 * that the setup stays out of the figures. Where allocations are reported, the scene has already
 * run once or more, so that they show the steady state and not the first growth of buffers.
 */
#include "base/assets/AssetsSpriter.h"
#include "base/engine/Camera.h"
#include "base/engine/PathSystems.h"
#include "base/engine/RenderSystems.h"
#include "bench/Allocations.h"
#include "framework/spriter/Spriter.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/ai/AiStrategy.h"
#include "game/gameplay/match/MatchModel.h"
#include "support/BoardShortcuts.h"
#include "support/GameHarness.h"

#include <chrono>

namespace tormalo {
namespace {

// Each iteration advances ten rigs by one frame and draws the stage.
void tenRunningFigures(benchmark::State& state) {
    GameHarness game;
    game.skipSplash();
    const SpriterAnimation& rig =
        AssetsSpriter::createAnimation("FieldPlayer", {"Bench",
                                                       {{"body", "body_red"},
                                                        {"legs", "legs_red"},
                                                        {"foot", "foot_red"},
                                                        {"head_idle", "head_4_idle"},
                                                        {"head_attention", "head_4_attention"},
                                                        {"arm_idle", "arm_0_idle"},
                                                        {"arm_attention", "arm_0_attention"}}});
    Stage stage({1920, 1080});
    Juggler clock;
    for (int i = 0; i < 10; ++i) {
        auto& figure = stage.add<Spriter>(rig);
        // The figures stand from x 150 to 150 + 9 * 170 = 1680, all within the stage's width of
        // 1920.
        figure.setPosition(150 + i * 170, 600);
        figure.play("run");
        clock.add(figure);
    }
    // One second of warm-up at 60 frames, so that buffers can reach their size before the count
    // starts. The counter is overwritten on each frame and keeps the batches of the last one.
    for (int frame = 0; frame < 60; ++frame) {
        clock.advanceTime(GameHarness::FRAME_SECONDS);
        state.counters["drawCalls"] = static_cast<double>(stage.drawFrame().batches.size());
    }

    // Made after the warm-up and ended with the function, so it spans the timed loop.
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        clock.advanceTime(GameHarness::FRAME_SECONDS);
        // Uses the result, so that the optimizer cannot drop the drawing.
        benchmark::DoNotOptimize(stage.drawFrame().vertices.data());
    }
}
BENCHMARK(tenRunningFigures)->Unit(benchmark::kMicrosecond);

// Nothing is moved between ticks, which leaves the cost that the systems have for entities at
// rest.
void idleTickOfFiftyEntities(benchmark::State& state) {
    static constexpr std::array<std::string_view, 1> LAYERS{"ground"};
    const auto container = std::make_shared<GameContainer>();
    container->initLayer(LAYERS);
    Stage stage({1920, 1080});
    // Injector, stage and container are declared before the engine and so outlive it.
    Injector injector;
    Engine engine(injector, stage);
    engine.addSystem<WorldToPixelPositionSystem>(1);
    engine.addSystem<CameraSystem>(1, *container);
    engine.addSystem<PathTweenSystem>(1);
    engine.addSystem<RenderSystem>(1, *container);
    for (int i = 0; i < 50; ++i) {
        Entity& entity = engine.addEntity(std::make_unique<Entity>());
        entity.share<IWorldTransformation>(std::make_shared<HexOddRTransformation>(83, 97, Point{48, 48}));
        // The three cube coordinates of a hex cell add up to zero, hence i and -i. The fifty
        // entities stand on fifty different cells.
        entity.add<WorldPositionComponent>(CubePos{i, -i, 0});
        entity.add<PixelPositionComponent>();
        entity.add<DisplayComponent>(std::make_shared<Sprite>());
        entity.add<DisplayLayerComponent>(LAYERS[0]);
    }
    // The first tick places the new entities and is kept out of the measurement.
    engine.update();

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state)
        engine.update();
}
BENCHMARK(idleTickOfFiftyEntities)->Unit(benchmark::kMicrosecond);

/// From the request to its first tick. The first board of a run also reads the skins of its figures, which later boards
/// share; `firstMs` is that one.
void buildingAMatchBoard(benchmark::State& state) {
    GameHarness game;
    game.skipSplash();
    // Timed by hand, as the benchmark loop would blend this slower first board into its average.
    const auto start = std::chrono::steady_clock::now();
    showBoard(game, 1, 2);
    state.counters["firstMs"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    Engine& engine = game.get<Engine>();
    const MatchVO& match = game.get<MatchModel>().currentMatchVO;
    for ([[maybe_unused]] auto iteration : state) {
        // Clearing the old board is not part of the cost, so the clock stands still until the
        // scene is empty again.
        state.PauseTiming();
        engine.removeAllEntities();
        // removeAllEntities takes the camera too, so a new one is made, and a step is run before
        // timing resumes.
        game.get<GameEntityCreator>().createCamera();
        game.step(GameHarness::FRAME_SECONDS);
        state.ResumeTiming();
        game.get<CreateMatchBoardSignal>().dispatch(match);
        // The signal sets up the board, and the update is its first tick; both are timed together.
        engine.update();
    }
}
BENCHMARK(buildingAMatchBoard)->Unit(benchmark::kMillisecond);

/// One choice of the computer on the kick-off board: with the ball at a field player's feet, in the keeper's hands, and
/// loose.
void computerDecision(benchmark::State& state) {
    GameHarness game;
    game.skipSplash();
    showBoard(game, 1, 2);
    MatchModel& match = game.get<MatchModel>();
    // Puts the match in regular play with the guests to move, the team that decide is asked about
    // below.
    match.currentMatchVO.matchState = MatchStateEnum::REGULAR_FIRST;
    match.setActiveTeam(match.currentMatchVO.guestTeam);
    const int team = match.currentMatchVO.guestTeam.id;
    PlayerEntityModel& players = game.get<PlayerEntityModel>();
    PlayerNode* holder = nullptr;
    // The argument picks the case: 0 gives the ball to the last of the guests' listed players, 1
    // to their keeper, and 2 leaves holder null, so the ball stays loose.
    switch (state.range(0)) {
    case 0: holder = players.getPlayersByTeam(team).back(); break;
    case 1: holder = &players.getKeeperByTeam(team); break;
    default: break;
    }
    if (holder) {
        // The holder's component and the ball's place are set together, so that the strategy finds
        // both telling the same story.
        holder->entity.add<HasBallComponent>(GetBallEnum::TAKE);
        game.get<BallEntityModel>().getBall()->worldPosition.fromVector3D(holder->cell());
    }

    // The position is not changed between iterations, so each one answers the same question.
    const AiStrategy& strategy = game.get<AiStrategy>();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(strategy.decide(team));
}
// Runs the benchmark three times, with 0, 1 and 2, to match the cases of the switch.
BENCHMARK(computerDecision)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tormalo
