/*
 * Opens, shows and takes down the saga map of one history event. The opening command empties the
 * engine, maps the walking commands, builds the map and its camera, and dispatches the screen
 * last, because the mediator looks for the figure as soon as it is initialized. The view draws
 * only the header and the bar; its mediator links them to the popups and, at its end, has the map
 * destroyed. Model, screen properties and view all point to the same event, which must outlive
 * them.
 */
#include "game/gui/historyMode/HistoryModeDetailScreenView.h"

#include "base/application/App.h"
#include "base/application/AppJugglerCollection.h"
#include "base/engine/Camera.h"
#include "base/engine/PathSystems.h"
#include "base/engine/RenderSystems.h"
#include "game/assets/TormaloAssets.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/PlayerView.h"
#include "game/engine/SortLayerSystem.h"
#include "game/engine/Transformations.h"
#include "game/engineSagaMap/SagaMapInput.h"
#include "game/gui/GuiKit.h"
#include "game/gui/historyMode/HistoryModePopups.h"
#include "game/gui/screennavigator/MenuScreenContainerView.h"

namespace tormalo {
namespace {

using HistoryModeDetailScreenConstants::BUTTON_NEXT_MATCH;

/// Around the fitted cells: a quarter of a tile at each side, room for the header above and for the bar below.
constexpr double MARGIN_SIDE = TileMapConstants::SAGA_MAP_TILE_SIZE_X / 4.0;
constexpr double MARGIN_TOP = 150;
constexpr double MARGIN_BOTTOM = 100;

constexpr double HEADER_WIDTH = 600;
constexpr double HEADER_HEIGHT = 111;

} // namespace

// The flag and both texts are placed into `header_` while the members are initialized, so
// `header_` must stay declared before them in the class.
HistoryModeDetailScreenView::HistoryModeDetailScreenView(const ScreenProperties& properties)
    : historyModeEventVO(properties.historyModeEventVO),
      bottomBar_(place<LayoutGroup>({.centerX = 0, .bottom = 0})),
      header_(place<LayoutGroup>({.centerX = 0, .top = 15}, HEADER_WIDTH, HEADER_HEIGHT)),
      flag_(header_.place(makeImage("icon_logo_unknown"), {.centerX = 0, .top = 0})),
      title_(header_.place(makeLabel("", 35, {.width = HEADER_WIDTH}), {.centerX = 0, .top = 44})),
      tagline_(header_.place(makeLabel("", 28, {.width = HEADER_WIDTH}, FontNames::KOMIKA_GOLD),
                             {.centerX = 0, .top = 76})) {
    Image& bar = bottomBar_.add(makeImage("hud_element_a"));
    // Turns the image upside down. The flip happens around its top edge, so an image 80 high would
    // reach from -80 to 0; moving it down by its height brings it back to 0 to 80.
    bar.scaleY = -1;
    bar.y = bar.height();
    bottomBar_.size = bar.bounds().size();
    addButton(bottomBar_.place(
        makeTextButton(BUTTON_NEXT_MATCH, Loca::getString("HISTORY_SAGAMAP_NEXT_MATCH"), Skins::ORANGE_SMALL, 23),
        {.centerX = 0, .bottom = 10}));
    setEventData(historyModeEventVO);
}

// Changes only what is shown: the next-match button goes on using the event that the constructor
// was given. Null leaves the unknown logo and the empty texts in place.
void HistoryModeDetailScreenView::setEventData(const HistoryModeEventVO* event) {
    if (!event)
        return;
    // A won event has no next game to offer, and the button goes with its bar.
    bottomBar_.visible = !event->isWon();
    flag_.setTexture(TormaloAssets::getLogoTexture(event->info.eventCountry));
    title_.setText(fmt::format("{} {}", Loca::getString("COUNTRY_" + event->info.eventCountry), event->info.eventYear));
    tagline_.setText(Loca::getString("EVENT_TYPE_" + event->info.eventType));
}

void HistoryModeDetailScreenMediator::initialize() {
    if (SagaMapPlayerNode* walker = engine.nodes<SagaMapPlayerNode>().first())
        figure = walker->entity;
    subscriptions += view.onButton(BUTTON_NEXT_MATCH, [this] {
        // The figure on its way opens the next game's popup itself when it arrives.
        if (interaction.playerSelectionLocked)
            return;
        if (const HistoryModeEventVO* event = view.historyModeEventVO)
            showPopup.dispatch({std::make_shared<StartMatchPopupView>(*event, event->getNextGameId())});
    });
    // Listens to the signal instead of acting in the button's handler, because the walking figure
    // opens such popups too. Popups of other kinds fail the cast and leave the header alone.
    subscriptions += showPopup.connect([this](const ShowPopupVO& shown) {
        auto* popup = dynamic_cast<HistoryMatchPopupView*>(shown.view.get());
        if (!popup)
            return;
        view.setHeaderVisible(false);
        subscriptions += popup->closed.connect([this] { view.setHeaderVisible(true); });
    });
}

void HistoryModeDetailScreenMediator::destroy() {
    // When the screen is opened again while it is shown, the engine has been cleared and refilled
    // before the old screen goes. The old figure's handle is empty by then, which keeps this from
    // tearing down the new map.
    if (figure)
        destroyDetailScreen.dispatch();
}

void OpenHistoryModeDetailScreenCommand::execute() {
    const HistoryModeEventVO& event = request.historyModeEventVO;
    // A faulty map throws before anything has changed.
    const SagamapVO& sagamap = sagamaps.getSagamap(event);
    model.currentSagaMap = &event;
    clearEngine.dispatch();
    // Whatever the last match left locked, the map's nodes take taps from the start.
    interaction.reset();
    interaction.allowedTiles.reset();

    clearLayer.dispatch(LayerConstants::BACKGROUND);
    addToLayer.dispatch({LayerConstants::BACKGROUND, makeMenuBackground()});
    // `shared_from_this` requires that the container is already owned by a shared pointer; the
    // layer then shares that ownership.
    addToLayer.dispatch({LayerConstants::GAME, container.shared_from_this()});
    // Must come before the nodes, the figure, the decoration and the camera, which all turn grid
    // positions into places through this shared default. Closing the screen does not set it back.
    Transformations::setDefaultHex(Transformations::CreateSagamapHexTransformation());

    // Each of these has its counterpart in `DestroyHistoryModeDetailScreenCommand`, so a command
    // added here needs an unmapping there.
    commands.map<TweenPathStepReachedSignal, SagaMapTweenPathStepReachedCommand>();
    commands.map<TweenPathTargetReachedSignal, SagaMapTweenPathTargetReachedCommand>();
    commands.map<MovePlayerToNextNodeSignal, MovePlayerToNextNodeCommand>();

    addSystems();
    creator.createSagaHexMap(sagamap);
    creator.createSagaMapCamera(SAGAMAP_COLUMNS, SAGAMAP_ROWS);
    addNodes(sagamap, event);
    addFigure(sagamap, event);
    for (const SagamapDeco& deco : sagamap.deco)
        engine.addEntity(
            creator.createSagaMapWayDeco(Transformations::defaultHex().toCubePos(deco.position), deco.tileId));
    fitCamera();

    AppJugglerCollection::resumeAll();
    resumeEngine.dispatch();
    ScreenProperties properties;
    properties.historyModeEventVO = &event;
    showMenuScreen.dispatch({ScreenConstants::HISTORY_MODE_DETAIL, properties});
}

void OpenHistoryModeDetailScreenCommand::addSystems() {
    using namespace SystemPriorities;

    engine.addSystem<WorldToPixelPositionSystem>(DEFAULT);
    engine.addSystem<CameraPanZoomSystem>(INPUT);
    engine.addSystem<CameraSystem>(DEFAULT);
    engine.addSystem<TapSagaMapSystem>(INPUT);
    engine.addSystem<HexOddQTileMapRenderSystem>(RENDER);
    engine.addSystem<FindGridPathSystem>(DEFAULT);
    engine.addSystem<FindLinePathSystem>(DEFAULT);
    engine.addSystem<PathTweenSystem>(DEFAULT);
    engine.addSystem<SortLayerSystem>(RENDER);
    engine.addSystem<RenderSystem>(RENDER);
}

// A node's index is also the id of its game, so the order of the nodes in the map is the order of
// play. The way points listed with a node carry its id. With game 2 next, those of nodes 0 to 2
// are created with the flag true, and those from node 3 on with false.
void OpenHistoryModeDetailScreenCommand::addNodes(const SagamapVO& sagamap, const HistoryModeEventVO& event) {
    const IHexTransformation& hex = Transformations::defaultHex();
    const int nextGameId = event.getNextGameId();
    for (int nodeId = 0; nodeId < std::ssize(sagamap.nodes); ++nodeId) {
        const SagamapNode& node = sagamap.nodes[nodeId];
        engine.addEntity(creator.createSagaMapNode(hex.toCubePos(node.position), nodeId, node, event));
        for (const OffsetCoord wayPoint : node.wayPoints)
            engine.addEntity(creator.createSagaMapWayPoint(hex.toCubePos(wayPoint), nodeId, nodeId <= nextGameId));
    }
}

void OpenHistoryModeDetailScreenCommand::addFigure(const SagamapVO& sagamap, const HistoryModeEventVO& event) {
    const FootballTeamVO team = teams.createTeamById(event.info.playerTeamId);
    // The last player in the team's list walks the map, so the list must not be empty.
    const FootballPlayerVO& player = players.getPlayerByDefinitionId(team.playersIDs.back());
    std::unique_ptr<Entity> figure = creator.createSagaMapPlayer(player, team);
    SagaMapPlayerComponent& walk = figure->add<SagaMapPlayerComponent>();

    const int nextGameId = event.getNextGameId();
    const SagamapNode* standsOn = &sagamap.nodes.at(nextGameId);
    // After a win that makes game 3 the next one, the figure is put on node 2 and `nextNode`
    // points to node 3. In other cases it stands on the next game's node with no walk set here.
    // The test for more than 0 keeps the index from becoming -1. `nextNode` points into the map's
    // own list, which must therefore stay in place while the figure lives.
    if (request.isAfterWin && !event.isWon() && nextGameId > 0) {
        walk.nextNode = standsOn;
        standsOn = &sagamap.nodes.at(nextGameId - 1);
    }
    figure->get<WorldPositionComponent>().fromVector3D(Transformations::defaultHex().toCubePos(standsOn->position));
    if (event.isWon())
        figure->get<PlayerView>().playAnimationByName(event.getTrophyAnimation(), DirectionConstants::LEFT);
    // Comes last, because the move hands the figure to the engine and leaves the local pointer
    // null.
    engine.addEntity(std::move(figure));
}

void OpenHistoryModeDetailScreenCommand::fitCamera() {
    // The far corner of the map: the position of the last cell, counted from 0, plus the size of
    // one tile.
    const Point corner = Transformations::defaultHex().gridToPixel({SAGAMAP_COLUMNS - 1, SAGAMAP_ROWS - 1}) +
                         Point{TileMapConstants::SAGA_MAP_TILE_SIZE_X, TileMapConstants::SAGA_MAP_TILE_SIZE_Y};
    // The width decides on the design screen. The height keeps its shape, so that a wider screen shows as much above
    // and below the map, where the header and the bar are, instead of cutting the map's last row off.
    const Point design = App::config().designSize;
    const double width = corner.x + 2 * MARGIN_SIDE;
    const double height = width * design.y / design.x;
    // The centre between the upper margin and the lower one. For a map 800 high they lie at -150
    // and 900, so the middle is 375; a view 900 high then starts at -75.
    const double middle = (corner.y + MARGIN_BOTTOM - MARGIN_TOP) / 2;
    cameraCenterRect.dispatch({-MARGIN_SIDE, middle - height / 2, width, height});
}

void DestroyHistoryModeDetailScreenCommand::execute() {
    application.isPause = false;
    clearEngine.dispatch();
    model.currentSagaMap = nullptr;

    // Names each pair instead of clearing the signals, so that other commands mapped to them stay.
    commands.unmap<TweenPathStepReachedSignal, SagaMapTweenPathStepReachedCommand>();
    commands.unmap<TweenPathTargetReachedSignal, SagaMapTweenPathTargetReachedCommand>();
    commands.unmap<MovePlayerToNextNodeSignal, MovePlayerToNextNodeCommand>();
}

} // namespace tormalo
