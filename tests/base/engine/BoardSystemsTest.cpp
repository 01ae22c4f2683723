/*
 * Drives the engine's systems for position, camera, touch, tiles and paths without a game around
 * them, on a virtual 960 by 640 screen. The fixture wires injector, engine, container and camera
 * together, then resumes the engine; after that a test adds entities and calls frame(), whose one
 * signal moves both the engine and the tweens on. Results are read from display objects, from
 * recorded signals or from recorders put in the place of real parts. The last test uses a whole
 * game instead, to see which clocks rest in the background.
 */
#include "base/application/AppJugglerCollection.h"
#include "base/application/ApplicationSignals.h"
#include "base/assets/Assets.h"
#include "base/engine/EngineCommands.h"
#include "base/engine/EngineConfig.h"
#include "base/engine/PathSystems.h"
#include "base/engine/RenderSystems.h"
#include "base/engine/TouchSystems.h"
#include "framework/display/Images.h"
#include "support/GameTest.h"

namespace tormalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::vector<OffsetCoord>;

constexpr std::array<std::string_view, 2> LAYERS{"ground", "air"};
const HexOddRTransformation HEX(83, 97, {48, 48});

struct TileNames : ITileMapNameFactory {
    // Filled from a const method, hence mutable. It shows which tiles were drawn and in what
    // order, because a name is asked for as a tile is drawn.
    mutable std::vector<int> drawn;

    std::string_view getTileName(int tileId) const override {
        drawn.push_back(tileId);
        return "tile_blank";
    }
};

struct TapRecorder : TileTapSystem {
    Cells taps;

    TapRecorder(Engine& engine, GameContainer& container) : TileTapSystem(engine, container) {}
    void tapOnTile(const TapableTileMapNode& /*tilemap*/, OffsetCoord cell) override { taps.push_back(cell); }
};

/// The engine with its own systems and none of the game's.
struct BareBoard : testing::Test {
    VirtualDevice device{{.screenSize = {960, 640}, .assetFolder = bakedAssetFolder()}};
    Runtime runtime{device, {}};
    Stage stage{{960, 640}};
    Injector injector;
    CommandMap commands{injector};
    // Members are set up in the order of their declaration, and this one depends on it:
    // configure() needs the stage, the injector and the commands from above, while the container
    // and the camera below need the configured engine.
    Engine& engine = configure();
    GameContainer& container = injector.get<GameContainer>();
    CameraComponent& camera = engine.addEntity(std::make_unique<Entity>()).add<CameraComponent>(960, 640);
    Subscriptions subscriptions;
    std::vector<std::string> steps;

    BareBoard() {
        container.initLayer(LAYERS);
        stage.addChild(container.shared_from_this());
        engine.addSystem<WorldToPixelPositionSystem>(5);
        engine.addSystem<CameraSystem>(5);
        engine.addSystem<FindGridPathSystem>(5);
        engine.addSystem<FindLinePathSystem>(5);
        engine.addSystem<PathTweenSystem>(5);
        engine.addSystem<RenderSystem>(7);
        record<TweenPathStartFirstStepSignal>("first");
        record<TweenPathStepReachedSignal>("step");
        record<TweenPathTargetReachedSignal>("target");
        // Tweens move on with the stage's frame signal, so frame(seconds) decides exactly how far
        // a walk gets.
        subscriptions += stage.enterFrame.connect(&AppJugglerCollection::advanceTime);
        injector.get<ResumeEngineSignal>().dispatch();
    }

    Engine& configure() {
        injector.mapValue(stage);
        EngineConfig{injector, commands}.configure();
        return injector.get<Engine>();
    }

    template <class StepSignal>
    void record(const std::string& name) {
        // The name is captured by value, as the listener outlives the argument. The position is
        // read while the signal is being sent, which shows whether a report comes before or after
        // the walker changes its cell.
        subscriptions += injector.get<StepSignal>().connect([=, this](const TweenPathStepVO& step) {
            steps.push_back(fmt::format("{} {} at {}", name, step.stepsLeft, step.pathTweenNode.worldPosition.x));
        });
    }

    // Without an argument the systems run but no time passes, so tweens stay where they are.
    void frame(double seconds = 0) {
        stage.enterFrame.dispatch(seconds);
        stage.releaseRetired();
    }

    Entity& addThing(std::shared_ptr<DisplayObject> object = std::make_shared<Sprite>()) {
        auto entity = std::make_unique<Entity>();
        // Each entity gets its own copy of the transformation, because applyAutomatically is
        // switched on single entities.
        entity->share<IWorldTransformation>(std::make_shared<HexOddRTransformation>(HEX));
        entity->add<WorldPositionComponent>();
        entity->add<PixelPositionComponent>();
        entity->add<DisplayComponent>(std::move(object));
        entity->add<DisplayLayerComponent>("ground");
        return engine.addEntity(std::move(entity));
    }

    /// Each cell's tile is 100 + 10 × row + column.
    Entity& addMap(std::shared_ptr<DisplayObject> object, int width, int height) {
        Entity& map = addThing(std::move(object));
        auto& grid = map.share<IIntGridComponent>(std::make_shared<RealArray2dGridComponent>(width, height));
        for (int cell = 0; cell < width * height; ++cell)
            grid.setInt(cell % width, cell / width, 100 + cell / width * 10 + cell % width);
        map.add<TileMapComponent>(83, 97);
        map.add<ViewPortComponent>();
        map.add<TapableComponent>();
        return map;
    }

    // Sends only the first and the last touch, with no MOVED between them, so the distance is
    // judged from these two points.
    void drag(Point from, Point to, TouchPhase end = TouchPhase::ENDED) {
        stage.handleTouch({0, TouchPhase::BEGAN, from});
        stage.handleTouch({0, end, to});
    }

    static DisplayObject& objectOf(const Entity& entity) { return *entity.get<DisplayComponent>().displayObject; }
};

TEST_F(BareBoard, TicksOnceAFrameBetweenResumeAndPause) {
    struct Counter {
        int ticks = 0;
        void update() { ++ticks; }
    };
    const Counter& counter = engine.addSystem<Counter>(1);
    // The fixture has resumed the engine already. A second resume must not make it tick twice a
    // frame, just as the doubled pause below must do no harm.
    injector.get<ResumeEngineSignal>().dispatch();
    frame();
    injector.get<PauseEngineSignal>().dispatch();
    injector.get<PauseEngineSignal>().dispatch();
    frame();
    EXPECT_EQ(counter.ticks, 1);
}

TEST_F(BareBoard, ObjectsFollowTheirCellsPixelsAndLayers) {
    Entity& thing = addThing();
    DisplayObject& object = objectOf(thing);
    object.pivotX = 20;
    thing.get<IWorldTransformation>().applyAutomatically = false;
    thing.get<WorldPositionComponent>().fromVector3D(HEX.toCubePos({1, 2}));
    thing.get<PixelPositionComponent>().position = {10.9, -3.7};
    frame();
    // With the automatic transformation off, the pixel position counts and the cell is ignored.
    // Fractions are cut towards zero and the pivot is added: 10.9 becomes 10 + 20 = 30, and -3.7
    // becomes -3.
    EXPECT_EQ(Point(object.x, object.y), Point(30, -3));

    thing.get<IWorldTransformation>().applyAutomatically = true;
    frame();
    // Cell {1, 2} lies at about 83.14, 144, so with the pivot of 20 the object stands at 103, 144.
    EXPECT_EQ(Point(object.x, object.y), Point(103, 144));

    thing.add<DisplayLayerComponent>("air");
    // Changing the layer moves the object at once, without a frame in between.
    EXPECT_EQ(object.parent(), container.getLayer("air"));

    addThing();
    // Removing the nodes takes their entities out of the engine and their objects off the layers.
    // The camera has no render node and so remains.
    injector.get<RemoveNodesSignal>().dispatch(nodeClass<RenderNode>);
    EXPECT_THAT(container.getLayer("air")->children(), IsEmpty());
    EXPECT_THAT(container.getLayer("ground")->children(), IsEmpty());
    EXPECT_EQ(engine.entityCount(), 1U) << "the camera stays";
}

TEST_F(BareBoard, TheCameraFitsARectangleAndPutsItInTheMiddleOfTheScreen) {
    // From -101 to 300 at a zoom of 2 is 802 pixels of 960, with 79 on each side.
    injector.get<CameraCenterRectSignal>().dispatch({-101, -20, 401, 320});
    frame();
    // The height decides the zoom: 640 / 320 is 2, while the width would have allowed about 2.39.
    // That leaves nothing over above and below, hence the 0.
    EXPECT_EQ(container.localToGlobal({-101, -20}), Point(79, 0));
    EXPECT_EQ(container.localToGlobal({300, 300}), Point(881, 640));
    EXPECT_EQ(camera.boardToScreen({300, 300}), Point(881, 640));
}

TEST_F(BareBoard, DraggingAndPinchingMoveTheCameraWithinItsBounds) {
    // Something has to lie under the fingers, and this quad covers the whole screen.
    addThing(std::make_shared<Quad>(2000, 2000, WHITE));
    engine.addSystem<PanZoomSystem>(1).axis = PanZoomSystem::Axis::X;
    engine.addSystem<CameraPanZoomSystem>(1);
    camera.setBounds({0, 0, 1920, 1280});

    stage.handleTouch({0, TouchPhase::BEGAN, {500, 300}});
    stage.handleTouch({0, TouchPhase::MOVED, {400, 200}});
    // The finger went 100 left and 100 up. Only the sideways part counts, because the axis is X,
    // and the camera moves against the finger.
    EXPECT_EQ(camera.offset, Point(100, 0));

    stage.handleTouch({1, TouchPhase::BEGAN, {400, 300}});
    stage.handleTouch({1, TouchPhase::MOVED, {400, 400}});
    // The fingers were 100 apart and are now 200 apart, which doubles the zoom. Board point {580,
    // 320} was in the middle of the screen before and stays there.
    EXPECT_EQ(camera.zoom(), 2);
    EXPECT_EQ(camera.boardToScreen({580, 320}), Point(480, 320));

    stage.handleTouch({1, TouchPhase::MOVED, {400, 210}});
    frame();
    // Fingers 10 apart ask for a zoom of 0.1, but at 0.5 the bounds of 1920 by 1280 already fill
    // the screen of 960 by 640. No room is left to move, so the offset is 0, 0.
    EXPECT_EQ(camera.zoom(), 0.5);
    EXPECT_EQ(camera.offset, Point(0, 0));
}

TEST_F(BareBoard, ATapFindsTheCellOnWhichItBegan) {
    addMap(std::make_shared<Quad>(2000, 2000, WHITE), 3, 3);
    const Cells& taps = engine.addSystem<TapRecorder>(1).taps;
    camera.offset = {100, 50};
    camera.setZoom(2);
    frame();

    // A board point is (screen + offset) / zoom, so this touch begins at (60 + 100) / 2 = 80 and
    // 48.5, in cell {0, 0}. It ends at 89.5, over the next cell, yet the cell where it began is
    // the one tapped. A way of 19 pixels is still a tap; the 20 further down are not.
    drag({60, 47}, {79, 47});
    drag({150, 330}, {150, 330});
    EXPECT_EQ(taps, (Cells{{0, 0}, {1, 2}}));

    drag({60, 47}, {80, 47});
    drag({60, 47}, {60, 47}, TouchPhase::CANCELLED);
    // This lands at board x 500, well beyond the three columns.
    drag({900, 47}, {900, 47});
    EXPECT_EQ(taps.size(), 2U) << "too far, cancelled, and beside the grid";

    // Finger 1 goes down first and comes up last, but finger 0 touches in between and takes over
    // the tap. Lifting finger 1 then adds nothing.
    stage.handleTouch({1, TouchPhase::BEGAN, {60, 47}});
    drag({150, 47}, {150, 47});
    stage.handleTouch({1, TouchPhase::ENDED, {60, 47}});
    EXPECT_EQ(taps, (Cells{{0, 0}, {1, 2}, {1, 0}})) << "the later finger counts";
}

TEST_F(BareBoard, TilesAreDrawnAnewOnlyWhenTheViewOrTheGridChanges) {
    Assets::manager().loadNow("textures");
    Entity& map = addMap(std::make_shared<MeshBatch>(), 2, 2);
    const auto names = std::make_shared<TileNames>();
    map.share<ITileMapNameFactory>(names);
    engine.addSystem<TileMapRenderSystem>(7);
    const auto drawnNextFrame = [&] {
        frame();
        // Handing the list over leaves an empty one behind, so each call sees only the tiles of
        // its own frame.
        return std::exchange(names->drawn, {});
    };

    EXPECT_THAT(drawnNextFrame(), ElementsAre(100, 110, 101, 111));
    EXPECT_EQ(map.get<ViewPortComponent>().rect, (CellRect{-1, -1, 13, 10}));
    // Five pixels do not change which cells are in view, so nothing is drawn again.
    camera.offset.x = -5;
    EXPECT_THAT(drawnNextFrame(), IsEmpty());
    // A tile id of 0 is an empty cell: 110 is left out and no name is asked for it.
    map.get<IIntGridComponent>().setInt(0, 1, 0);
    EXPECT_THAT(drawnNextFrame(), ElementsAre(100, 101, 111));
    camera.offset = {210, 50};
    // The view now begins at x 210 and column 0 has dropped out. Column 1 is still drawn although
    // its tiles end by about 208, so the view keeps a margin.
    EXPECT_THAT(drawnNextFrame(), ElementsAre(101, 111));
}

TEST_F(BareBoard, FlatTilesAreRaisedAndDrawnFromTheTopDownwards) {
    Assets::manager().loadNow("textures");
    Entity& map = addMap(std::make_shared<MeshBatch>(), 3, 2);
    // Takes the place of the transformation that addThing() gave the map.
    map.share<IWorldTransformation>(std::make_shared<HexOddQTransformation>(122, 50, Point{62, 28}));
    const auto names = std::make_shared<TileNames>();
    map.share<ITileMapNameFactory>(names);
    engine.addSystem<HexOddQTileMapRenderSystem>(7);
    frame();
    // Odd columns sit half a tile lower, so within each row the even columns come first: 100 and
    // 102, then 101. Lower tiles thus cover the ones behind them.
    EXPECT_THAT(names->drawn, ElementsAre(100, 102, 101, 110, 112, 111));
    EXPECT_EQ(objectOf(map).localBounds().y, -131);
}

TEST_F(BareBoard, AWalkReportsEachStepAndMovesTheCellAheadOfThePixels) {
    Entity& walker = addThing();
    walker.add<FindLinePathComponent>(CubePos{3, -3, 0});
    // The search is answered as soon as the component is added, which then removes itself; no
    // frame is needed.
    EXPECT_FALSE(walker.has<FindLinePathComponent>());
    walker.add<PathTweenComponent>(0.005);
    frame();
    // The cell is already the next one while the picture still stands at 0, so whoever asks for
    // the walker's cell gets the one it is heading for.
    EXPECT_EQ(walker.get<WorldPositionComponent>(), (CubePos{1, -1, 0}));
    EXPECT_EQ(objectOf(walker).x, 0);

    frame(0.413);
    // A step is about 83.14 pixels, and at 0.005 seconds a pixel it takes 0.4157 seconds. After
    // 0.413 the walker is at 82.6, shown as 82; the next 0.003 carry it over the edge.
    EXPECT_EQ(objectOf(walker).x, 82);
    EXPECT_THAT(steps, ElementsAre("first 3 at 0", "step 3 at 0"));

    for (const double seconds : {0.003, 0.416, 0.416})
        frame(seconds);
    EXPECT_THAT(steps, ElementsAre("first 3 at 0", "step 3 at 0", "step 2 at 1", "step 1 at 2", "target 0 at 3"));
    EXPECT_TRUE(walker.has<PathTargetReachedComponent>());
    EXPECT_FALSE(walker.has<PathComponent>() || walker.has<PathTweenComponent>());
    EXPECT_TRUE(walker.get<IWorldTransformation>().applyAutomatically);
}

TEST_F(BareBoard, AnEmptyWalkOnlyArrivesAndAnAppendedOneHasNoFirstStep) {
    Entity& walker = addThing();
    // The walker already stands on this cell, so the path is empty and arrival is all there is to
    // report.
    walker.add<FindLinePathComponent>(CubePos{});
    walker.add<PathTweenComponent>();
    frame();
    walker.add<PathComponent>().path.push_back({1, -1, 0});
    walker.add<PathTweenComponent>();
    frame();
    EXPECT_THAT(steps, ElementsAre("target 0 at 0", "step 1 at 0"));
}

TEST_F(BareBoard, TakingThePathAwayEndsTheWalkAndItsTween) {
    Entity& walker = addThing();
    walker.add<FindLinePathComponent>(CubePos{3, -3, 0});
    walker.add<PathTweenComponent>(0.005);
    frame();
    frame(0.1);
    walker.remove<PathComponent>();
    EXPECT_FALSE(juggler(JugglerType::ENGINE).containsTweens(walker.get<PathTweenComponent>()));
    frame();
    // The walker does not stop halfway: it goes to the cell it was heading for, at about 83.14.
    EXPECT_EQ(objectOf(walker).x, 83);

    // Here the path vanishes while the step that uses it is being reported, so the walk has to
    // notice that before it goes on.
    subscriptions += injector.get<TweenPathStepReachedSignal>().connect([&] { walker.remove<PathComponent>(); });
    walker.add<FindLinePathComponent>(CubePos{3, -3, 0});
    frame(1);
    frame(1);
    EXPECT_EQ(objectOf(walker).x, 83) << "also from a listener";
    EXPECT_FALSE(walker.has<PathTargetReachedComponent>());
}

TEST_F(BareBoard, ASearchedWalkGoesRoundWhatIsBlockedOrDear) {
    Entity& walker = addThing();
    MapHex map(3, 3, HEX);
    const auto search = [&](OffsetCoord target) {
        // An old path must go first, or a search that finds nothing would seem to have found it.
        walker.remove<PathComponent>();
        walker.add<FindGridPathComponent>(map, OffsetCoord{0, 0}, target);
        EXPECT_FALSE(walker.has<FindGridPathComponent>());
        const auto* found = walker.find<PathComponent>();
        return found ? std::optional(HEX.convertListFromCubePos(found->path)) : std::nullopt;
    };

    EXPECT_EQ(search({2, 0}), (Cells{{1, 0}, {2, 0}}));
    map.tileAt({1, 0}).cost = 3;
    // The two steps through the dear cell now cost more than three steps round it. Once {0, 1} is
    // blocked as well, the dear cell is the only way out of the corner and is used again.
    EXPECT_EQ(search({2, 0}), (Cells{{0, 1}, {1, 1}, {2, 0}}));
    map.tileAt({0, 1}).walkable = false;
    EXPECT_EQ(search({2, 0}), (Cells{{1, 0}, {2, 0}}));
    map.tileAt({1, 0}).walkable = false;
    // With both ways out of the corner closed nothing can be reached. The other two targets are a
    // blocked cell and one outside the map of three columns.
    for (const OffsetCoord unreachable : {OffsetCoord{2, 0}, {1, 0}, {3, 0}})
        EXPECT_EQ(search(unreachable), std::nullopt);
}

TEST_F(GameTest, TheEngineRestsInTheBackgroundAndStaysPausedWithItsMatch) {
    const auto& ticker = game.get<EngineTicker>();
    const auto running = [] {
        return std::array{!juggler(JugglerType::DEFAULT).paused, !juggler(JugglerType::UI).paused,
                          !juggler(JugglerType::ENGINE).paused};
    };
    game.game().setActive(false);
    EXPECT_FALSE(ticker.isRunning());
    EXPECT_EQ(running(), (std::array{false, false, false}));
    game.game().setActive(true);
    EXPECT_TRUE(ticker.isRunning());
    EXPECT_EQ(running(), (std::array{true, true, true}));

    // Menus and popups move again over a paused match, while its board waits for the player to resume.
    game.get<ApplicationModel>().isPause = true;
    game.game().setActive(false);
    game.game().setActive(true);
    EXPECT_FALSE(ticker.isRunning());
    EXPECT_EQ(running(), (std::array{true, true, false}));
}

} // namespace
} // namespace tormalo
