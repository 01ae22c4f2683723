/*
 * Assembles the saga map's entities from views and components. The views stack pictures that share
 * one tile canvas, and createOnCell puts such a view on its cell, with a pixel position worked out
 * from the cell. SagaMapEntityCreator adds the map and the camera to the engine itself but returns
 * nodes, waypoints, decorations and the figure unadded. The camera's bounds are computed with the
 * default hex layout, so the saga map's layout has to be set by then.
 */
#include "game/engineSagaMap/SagaMapBoard.h"

#include "base/application/App.h"
#include "base/engine/TouchSystems.h"
#include "game/assets/TormaloAssets.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerView.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/historyMode/HistoryModeEventVO.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/sagamap/SagamapModel.h"
#include "game/gameplay/team/FootballTeamModel.h"
#include "game/gui/GuiKit.h"

#include <limits>

namespace tormalo {
namespace {

using TileMapConstants::SAGA_MAP_TILE_SIZE_X;
using TileMapConstants::SAGA_MAP_TILE_SIZE_Y;

/// Every picture of a cell shares the tiles' canvas, which begins this far above the cell.
constexpr Point CELL_PICTURE{0, -HexOddQTileMapRenderSystem::TILE_HEADROOM};
/// On the last node, once it is reached, the stars float above where the figure stands.
constexpr Point RAISED_STARS{0, CELL_PICTURE.y - 100};
// The trophy is placed by the middle of its foot and the logo by its centre, both in the pad's own
// pixels.
constexpr Point TROPHY_FOOT{61, 25};
constexpr double TROPHY_SCALE = 0.6;
constexpr Point LOGO_CENTRE{61, 43};
constexpr double LOGO_SCALE = 0.57;

/// Nodes, waypoints and decorations stand behind the figure on the same row.
constexpr int SCENERY_SORT_PRIORITY = 100;
constexpr int FIGURE_SORT_PRIORITY = 1;

constexpr double FIGURE_SCALE = 0.5;
constexpr int FEET_X = SAGA_MAP_TILE_SIZE_X / 2;
constexpr int FEET_Y = static_cast<int>(SAGA_MAP_TILE_SIZE_Y * 0.4);

std::shared_ptr<Image> makeCellImage(std::string_view texture) {
    auto image = makeImage(texture);
    image->setPosition(CELL_PICTURE.x, CELL_PICTURE.y);
    return image;
}

// The same transformation gives the starting pixel position and goes to the entity, so later
// conversions agree with it. The view is held through a shared pointer, which lets a caller keep
// its own copy and share it with the entity a second time.
std::unique_ptr<Entity> createOnCell(std::shared_ptr<DisplayObject> view, CubePos cell, int sortPriority) {
    const auto transformation = Transformations::CreateSagamapHexTransformation();
    auto entity = std::make_unique<Entity>();
    entity->add<PixelPositionComponent>(transformation->worldToPixel(cell));
    entity->share<IWorldTransformation>(transformation);
    entity->add<WorldPositionComponent>(cell);
    entity->add<DisplayComponent>(std::move(view));
    entity->add<DisplayLayerComponent>(EngineLayer::LAYER_PLAYER);
    entity->add<SortableComponent>(sortPriority);
    return entity;
}

} // namespace

std::string_view SagaMapTileNameFactory::getTileName(int tileId) const {
    // The names are literals, so the returned views stay valid. The same table serves the ground
    // of the map and, through decoNames_, the decorations.
    switch (tileId) {
    case 23: return "sagamap_tile_grass_02";
    case 24: return "sagamap_tile_grass_03";
    case 25: return "sagamap_tile_deco_01";
    case 26: return "sagamap_tile_deco_02";
    case 27: return "sagamap_tile_deco_03";
    default: return "sagamap_tile_grass_01";
    }
}

// Can be called repeatedly, because it rebuilds the children from nothing. The order of the adds
// is the drawing order: pad, stars, trophy, logo. Without stars the pad is the clean one and
// isEndNodeEndState changes nothing.
void SagaMapNodeView::updateView(int stars, std::string_view logo, std::string_view trophy, bool isEndNodeEndState) {
    removeChildren();
    if (stars > 0) {
        add(makeCellImage(isEndNodeEndState ? "sagamap_tile_button_clean" : "sagamap_tile_button"));
        // Two stars give sagamap_tile_star_2, so a texture must exist for each count that can
        // occur.
        auto strip = makeCellImage(fmt::format("sagamap_tile_star_{}", stars));
        if (isEndNodeEndState)
            strip->setPosition(RAISED_STARS.x, RAISED_STARS.y);
        add(std::move(strip));
    } else {
        add(makeCellImage("sagamap_tile_button_clean"));
    }
    if (!trophy.empty()) {
        Image& cup = add<Image>(TormaloAssets::getTrophyTexture(trophy));
        // With the pivot at the bottom middle, scaling leaves the foot where it is.
        cup.alignPivot(0.5, 1);
        cup.setScale(TROPHY_SCALE);
        cup.setPosition(TROPHY_FOOT.x, TROPHY_FOOT.y);
    }
    Image& badge = add<Image>(TormaloAssets::getLogoTexture(logo));
    badge.alignPivot();
    badge.setScale(LOGO_SCALE);
    badge.setPosition(LOGO_CENTRE.x, LOGO_CENTRE.y);
}

SagaMapWaypointView::SagaMapWaypointView(bool isActive) {
    add(makeCellImage(isActive ? "sagamap_tile_waypoint_active" : "sagamap_tile_waypoint_locked"));
}

SagaMapDecoView::SagaMapDecoView(std::shared_ptr<Image> image) {
    // Needed here because the creator passes in a plain image, without the offset that
    // makeCellImage gives.
    image->setPosition(CELL_PICTURE.x, CELL_PICTURE.y);
    add(std::move(image));
}

void SagaMapEntityCreator::createSagaHexMap(const SagamapVO& sagamap) {
    auto map = std::make_unique<Entity>(std::string(EntityNameConstants::MAP));
    map->add<PixelPositionComponent>(Point{0, 0});
    // The map and each cell entity take a transformation from the same factory, so cells and
    // ground line up.
    map->share<IWorldTransformation>(Transformations::CreateSagamapHexTransformation());
    map->add<TileMapComponent>(SAGA_MAP_TILE_SIZE_X, SAGA_MAP_TILE_SIZE_Y);
    map->share<IIntGridComponent>(std::make_shared<RealArray2dGridComponent>(sagamap.filledTiles));
    map->add<ViewPortComponent>();
    map->share<ITileMapNameFactory>(std::make_shared<SagaMapTileNameFactory>());
    map->add<TapableComponent>();
    map->add<DisplayComponent>(std::make_shared<MeshBatch>());
    map->add<DisplayLayerComponent>(EngineLayer::LAYER_TILE_BACKGROUND);
    engine_.addEntity(std::move(map));
}

void SagaMapEntityCreator::createSagaMapCamera(int width, int height) {
    auto camera = std::make_unique<Entity>();
    CameraComponent& component = camera->add<CameraComponent>(App::width(), App::height());
    if (width > SAGAMAP_COLUMNS) {
        // The pixel position of the last cell plus one tile gives that cell's far corner.
        const Point corner = Transformations::defaultHex().gridToPixel({width - 1, height - 1}) +
                             Point{SAGA_MAP_TILE_SIZE_X, SAGA_MAP_TILE_SIZE_Y};
        constexpr double HALF_TILE = SAGA_MAP_TILE_SIZE_X / 2.0;
        // The left bound lies half a tile outside the map. The vertical values are so large that
        // in practice only sideways movement is limited.
        component.setBounds(
            {-HALF_TILE, -9999, corner.x + SAGA_MAP_TILE_SIZE_X, static_cast<double>(std::numeric_limits<int>::max())});
    }
    engine_.addEntity(std::move(camera));
}

std::unique_ptr<Entity> SagaMapEntityCreator::createSagaMapNode(CubePos pos, int gameId, const SagamapNode& sagamapNode,
                                                                const HistoryModeEventVO& historyModeEventVO) const {
    const FootballTeamVO opponent = teams_.createTeamById(historyModeEventVO.info.getGameById(gameId).opponentTeamId);
    const int stars = historyModeEventVO.getGameProgress(gameId).getStars();
    const int lastGameId = historyModeEventVO.getLastGameId();

    auto view = std::make_shared<SagaMapNodeView>();
    // With 5 as the last game, node 3 shows just its stars. Node 5 shows the trophy for the
    // event's type while the next game is, say, 2, and the end state without a trophy once the
    // next game is 5.
    if (gameId != lastGameId)
        view->updateView(stars, opponent.logo);
    else if (historyModeEventVO.getNextGameId() == lastGameId)
        view->updateView(stars, opponent.logo, {}, true);
    else
        view->updateView(stars, opponent.logo, historyModeEventVO.info.eventType);

    auto entity = createOnCell(view, pos, SCENERY_SORT_PRIORITY);
    // Shared again under its own type, because SagaMapNodeNode asks for a SagaMapNodeView.
    entity->share<SagaMapNodeView>(std::move(view));
    // The component stores references to the node and the event, so both must outlive the entity.
    entity->add<SagaMapNodeComponent>(gameId, sagamapNode, historyModeEventVO);
    return entity;
}

std::unique_ptr<Entity> SagaMapEntityCreator::createSagaMapWayPoint(CubePos pos, int nodeId, bool isActive) const {
    auto view = std::make_shared<SagaMapWaypointView>(isActive);
    auto entity = createOnCell(view, pos, SCENERY_SORT_PRIORITY);
    entity->share<SagaMapWaypointView>(std::move(view));
    entity->add<SagaMapWaypointComponent>(nodeId);
    return entity;
}

std::unique_ptr<Entity> SagaMapEntityCreator::createSagaMapWayDeco(CubePos pos, int tileId) const {
    auto view = std::make_shared<SagaMapDecoView>(makeImage(decoNames_.getTileName(tileId)));
    auto entity = createOnCell(view, pos, SCENERY_SORT_PRIORITY);
    entity->share<SagaMapDecoView>(std::move(view));
    return entity;
}

// The figure's entity gets no SagaMapPlayerComponent here, and so does not match SagaMapPlayerNode
// until one is added.
std::unique_ptr<Entity> SagaMapEntityCreator::createSagaMapPlayer(const FootballPlayerVO& player,
                                                                  const FootballTeamVO& team) const {
    std::shared_ptr<PlayerView> figure;
    if (player.role == RoleEnum::KEEPER)
        figure = std::make_shared<KeeperPlayerView>(DirectionConstants::RIGHT,
                                                    GameEntityCreator::createKeeperFieldPlayerAnimation(team, player));
    else
        figure = std::make_shared<FieldPlayerView>(DirectionConstants::RIGHT,
                                                   GameEntityCreator::createFieldPlayerAnimation(team, player));
    figure->playAnimation(AniEnum::IDLE_ATTENTION);
    figure->setPlayerScale(FIGURE_SCALE);
    figure->setOffset(FEET_X, FEET_Y);

    const auto transformation = Transformations::CreateSagamapHexTransformation();
    auto entity = std::make_unique<Entity>();
    entity->add<PixelPositionComponent>();
    entity->share<IWorldTransformation>(transformation);
    // One object under both interfaces, so that whichever is looked up, the same state is seen.
    entity->share<IHexTransformation>(transformation);
    entity->add<WorldPositionComponent>();
    entity->add<DisplayComponent>(figure);
    entity->add<DisplayLayerComponent>(EngineLayer::LAYER_PLAYER);
    entity->add<SortableComponent>(FIGURE_SORT_PRIORITY);
    entity->share<PlayerView>(std::move(figure));
    return entity;
}

} // namespace tormalo
