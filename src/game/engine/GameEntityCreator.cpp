/*
 * Assembles entities from a view, a position and a layer, and hands them to the engine finished.
 * `createDrawn` gives what anything on the screen needs; `createOnCell` adds a hex cell and the
 * transformation that turned it into pixels; the ball, the players and the marks put their own
 * components on top. A team becomes players by looking up its definition ids, placing them by
 * formation and scaling their stats. The animation functions choose jerseys by the team's origin
 * and need no instance, so figures can be had without a board.
 */
#include "game/engine/GameEntityCreator.h"

#include "base/application/App.h"
#include "base/application/AppJugglerCollection.h"
#include "base/assets/Assets.h"
#include "base/assets/AssetsSpriter.h"
#include "base/engine/TouchSystems.h"
#include "game/assets/AssetNames.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/BoardNodes.h"
#include "game/engine/IdGenerator.h"
#include "game/engine/PlayerSkins.h"
#include "game/engine/Stadium.h"
#include "game/engine/TileViews.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/formation/FormationModel.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/team/FootballTeamModel.h"

#include <fmt/core.h>

namespace tormalo {
namespace {

using TileMapConstants::MATCH_TILE_SIZE_X;
using TileMapConstants::MATCH_TILE_SIZE_Y;

struct CornerFlag {
    std::string_view frames;
    Point position; ///< In the stadium picture.
    // -1 flips the picture vertically, so that two sets of frames serve all four corners.
    double scaleY;
};
constexpr std::array CORNER_FLAGS{
    CornerFlag{"flag_a_", {512, 404}, 1},
    CornerFlag{"flag_b_", {1385, 404}, 1},
    CornerFlag{"flag_a_", {512, 1012}, -1},
    CornerFlag{"flag_b_", {1385, 1012}, -1},
};
constexpr double FLAG_FRAMES_PER_SECOND = 7;

// In board pixels. The nets extend outwards from these points, which is why `frameOf` takes the
// goal's width off the left x and adds it to the right one.
constexpr Point LEFT_GOAL_POSITION{-14, 99};
constexpr Point RIGHT_GOAL_POSITION{842, 99};

/// Board pixels of the stands seen behind each net.
constexpr double STANDS_BEHIND_GOAL = 30;
/// Board pixels above and below the pitch: on the design screen the bars take 60 of them, and a top-row head 40.
constexpr double ABOVE_AND_BELOW_PITCH = 100;

// The value that fills the pitch's grid. `TileNameFactory` answers any other id with an empty
// name.
constexpr int PITCH_TILE = 1;

constexpr double FIGURE_SCALE = 0.4;
// Whole pixels within the tile: 83 / 2 gives 41, and 97 * 0.6 = 58.2 is cut to 58, somewhat past
// the middle of the height.
constexpr int FEET_X = MATCH_TILE_SIZE_X / 2;
constexpr int FEET_Y = static_cast<int>(MATCH_TILE_SIZE_Y * 0.6);
constexpr double MAX_STAT = 100;

struct TileNameFactory final : ITileMapNameFactory {
    std::string_view getTileName(int tileId) const override { return tileId == PITCH_TILE ? "tile_blank" : ""; }
};

// The caller owns the result and must add the remaining components before the engine takes it,
// since nodes are formed from what the entity has by then.
std::unique_ptr<Entity> createDrawn(std::string_view name, std::shared_ptr<DisplayObject> view, Point position,
                                    std::string_view layer) {
    auto entity = std::make_unique<Entity>(std::string(name));
    entity->add<PixelPositionComponent>(position);
    entity->add<DisplayComponent>(std::move(view));
    entity->add<DisplayLayerComponent>(layer);
    return entity;
}

std::shared_ptr<Sprite> createStadium(int number) {
    auto stadium = makeStadiumPicture(number);
    const TextureAtlas& atlas = Assets::atlas(AtlasNames::DEFAULT);
    for (const CornerFlag& corner : CORNER_FLAGS) {
        auto& flag = stadium->add<MovieClip>(atlas.getTextures(corner.frames), FLAG_FRAMES_PER_SECOND);
        flag.setPosition(corner.position.x, corner.position.y);
        flag.scaleY = corner.scaleY;
        // Each flag keeps its pace, and waves on the frames on which the figures breathe.
        flag.holdToBeats(juggler(JugglerType::ENGINE), IDLE_BEAT_SECONDS);
        // A clip advances only while a juggler drives it. On the engine's juggler the flags stand
        // still when the match is paused, and the purge in `ClearEngineCommand` lets go of them.
        juggler(JugglerType::ENGINE).add(flag);
    }
    return stadium;
}

// `extendsTo` is used as the horizontal scale: its sign decides on which side of `position` the
// net is drawn. Its size has to stay 1, because `frameOf` reckons with the unscaled width of the
// texture.
std::unique_ptr<Entity> createGoal(Point position, int extendsTo) {
    auto goal = std::make_shared<Image>(Assets::texture("goal"));
    goal->scaleX = extendsTo;
    return createDrawn({}, std::move(goal), position, EngineLayer::LAYER_GOALS);
}

std::shared_ptr<IIntGridComponent> createPitchGrid(CellRect size) {
    auto grid = std::make_shared<RealArray2dGridComponent>(size.width, size.height, PITCH_TILE);
    // In an odd-r layout the odd rows are shifted by half a cell, so they are shortened to keep
    // them within the pitch. With a height of 5 these are rows 1 and 3.
    for (int oddRow = 1; oddRow < size.height; oddRow += 2)
        grid->shortenRow(oddRow);
    return grid;
}

// The cap comes after both modifiers: 80 with modifiers 1.1 and 1.2 makes 105.6 and is stored as
// 100, while 80 with 1.1 and 1 stays 88. There is no lower limit here.
StatsComponent statsOf(const FootballPlayerVO& player, const RulesModel& rules, const FootballTeamBoostVO& boost) {
    return {
        std::min(MAX_STAT, player.clashPower * rules.globalClashPowerModifier * boost.clashPowerModifier),
        std::min(MAX_STAT, player.accuracyShot * rules.globalAccuracyShotModifier * boost.accuracyShotModifier),
        std::min(MAX_STAT, player.accuracyPass * rules.globalAccuracyPassModifier * boost.accuracyPassModifier),
    };
}

std::shared_ptr<PlayerView> createFigure(const FootballPlayerVO& player, const FootballTeamVO& team) {
    // The side decides where he faces and the origin which jersey he wears, so the one must not be
    // derived from the other.
    const int facing = mirrorValue(team.side);
    std::shared_ptr<PlayerView> figure;
    if (player.role == RoleEnum::KEEPER)
        figure = std::make_shared<KeeperPlayerView>(facing,
                                                    GameEntityCreator::createKeeperFieldPlayerAnimation(team, player));
    else
        figure = std::make_shared<FieldPlayerView>(facing, GameEntityCreator::createFieldPlayerAnimation(team, player));
    figure->setPlayerScale(FIGURE_SCALE);
    figure->setOffset(FEET_X, FEET_Y);
    return figure;
}

} // namespace

void GameEntityCreator::createCamera() {
    auto camera = std::make_unique<Entity>();
    camera->add<CameraComponent>(App::width(), App::height());
    engine_.addEntity(std::move(camera));
}

void GameEntityCreator::createBackground(const FootballFieldVO& field) {
    // The negative offset brings the picture's point `pixelTopLeft` to the board's origin. With a
    // top left of (500, 400) the picture lies at (-500, -400), and the flag at (512, 404) inside
    // it appears at (12, 4).
    engine_.addEntity(
        createDrawn({}, createStadium(field.stadium), -field.pixelTopLeft, EngineLayer::LAYER_BACKGROUND));
    engine_.addEntity(createGoal(LEFT_GOAL_POSITION, DirectionConstants::LEFT));
    engine_.addEntity(createGoal(RIGHT_GOAL_POSITION, DirectionConstants::RIGHT));
}

Rect GameEntityCreator::frameOf(const FootballFieldVO& field) {
    // For a goal texture 200 wide this is 230, so the frame reaches from -14 - 230 = -244 to 842 +
    // 230 = 1072 across.
    const double behindGoal = Assets::texture("goal").frame().width + STANDS_BEHIND_GOAL;
    return Rect::between({LEFT_GOAL_POSITION.x - behindGoal, -ABOVE_AND_BELOW_PITCH},
                         {RIGHT_GOAL_POSITION.x + behindGoal, field.pixelSize.y + ABOVE_AND_BELOW_PITCH});
}

void GameEntityCreator::createHexMap(const FootballFieldVO& field) {
    auto map = createDrawn(EntityNameConstants::MAP, std::make_shared<MeshBatch>(), {0, 0},
                           EngineLayer::LAYER_TILE_BACKGROUND);
    // Shared under the interface, because nodes ask for a component by that type. Under its
    // concrete class the entity would not match them.
    map->share<IWorldTransformation>(Transformations::CreateMatchHexTransformation());
    map->share<IIntGridComponent>(createPitchGrid(field.fieldSize));
    map->share<ITileMapNameFactory>(std::make_shared<TileNameFactory>());
    map->add<TileMapComponent>(MATCH_TILE_SIZE_X, MATCH_TILE_SIZE_Y);
    map->add<ViewPortComponent>();
    map->add<TapableComponent>();
    engine_.addEntity(std::move(map));
}

void GameEntityCreator::createBall(OffsetCoord pos) {
    const CubePos cell = HexOddRHelper::toCubePos(pos);
    auto view = std::make_shared<BallView>();
    auto ball = createOnCell(EntityNameConstants::BALL, view, cell, EngineLayer::LAYER_BALL);
    // The view is registered twice: as the display component it gets drawn, and as `BallView` it
    // lets `BallNode` match and the rules show or hide it. Without this line `getBall` would find
    // nothing.
    ball->share<BallView>(std::move(view));
    ball->add<InitialPositionComponent>(cell);
    engine_.addEntity(std::move(ball));
}

// `createHexTile` passes its entity to the engine itself, so this tile is built separately to
// carry its `GoalChanceComponent` from the start.
void GameEntityCreator::createGoalChanceTile(std::string_view chance, CubePos cell, std::string_view layer) {
    auto view = std::make_shared<GoalTargetTileView>(chance);
    std::unique_ptr<Entity> tile = createOnCell({}, view, cell, layer);
    tile->share<GoalTargetTileView>(std::move(view));
    tile->add<GoalChanceComponent>();
    engine_.addEntity(std::move(tile));
}

void GameEntityCreator::createTeam(const FootballTeamVO& team) {
    // The place in `playersIDs` is the place in the formation: of the ids 7 and 12, the first gets
    // 0 and the second 1. The keeper must therefore head the list.
    int formationPosition = 0;
    for (const int definitionId : team.playersIDs) {
        const FootballPlayerVO& player = footballPlayers_.getPlayerByDefinitionId(definitionId);
        engine_.addEntity(createFootballPlayer(formationPosition++, player, team));
    }
}

namespace {

const std::string& fieldJersey(const FootballTeamVO& team) {
    return team.origin == OriginEnum::HOME ? team.jerseyHome : team.jerseyGuest;
}

} // namespace

const SpriterAnimation& GameEntityCreator::createFieldPlayerAnimation(const FootballTeamVO& team,
                                                                      const FootballPlayerVO& player) {
    return AssetsSpriter::createAnimation(nameOf(RoleEnum::FIELD_PLAYER),
                                          FieldPlayerSkin(fieldJersey(team), player.head, player.skin));
}

const SpriterAnimation& GameEntityCreator::createClashAnimation(const FootballTeamVO& team,
                                                                const FootballPlayerVO& player,
                                                                const FootballTeamVO& attackerTeam,
                                                                const FootballPlayerVO& attacker) {
    // The holder's own skin is the base, and only the attacker's jersey and head are added to it.
    const FieldPlayerSkin holder(fieldJersey(team), player.head, player.skin);
    return AssetsSpriter::createAnimation(nameOf(RoleEnum::FIELD_PLAYER),
                                          holder.facing(fieldJersey(attackerTeam), attacker.head));
}

const SpriterAnimation& GameEntityCreator::createKeeperFieldPlayerAnimation(const FootballTeamVO& team,
                                                                            const FootballPlayerVO& player) {
    // Keepers have their own pair of jerseys, chosen by origin just as in `fieldJersey`.
    const std::string& jersey = team.origin == OriginEnum::HOME ? team.jerseyKeeperHome : team.jerseyKeeperGuest;
    return AssetsSpriter::createAnimation(nameOf(RoleEnum::KEEPER), KeeperSkin(jersey, player.head, player.skin));
}

std::unique_ptr<Entity> GameEntityCreator::createOnCell(std::string_view name, std::shared_ptr<DisplayObject> view,
                                                        CubePos cell, std::string_view layer) {
    // One object does the conversion here and then serves the entity under both interfaces, so the
    // pixel position and the cell agree from the start and later conversions follow the same
    // layout.
    const auto transformation = Transformations::CreateMatchHexTransformation();
    auto entity = createDrawn(name, std::move(view), transformation->worldToPixel(cell), layer);
    entity->share<IWorldTransformation>(transformation);
    entity->share<IHexTransformation>(transformation);
    entity->add<WorldPositionComponent>(cell);
    return entity;
}

std::unique_ptr<Entity> GameEntityCreator::createFootballPlayer(int formationPosition, const FootballPlayerVO& player,
                                                                const FootballTeamVO& team) {
    // A team without a formation has all its players start on offset cell (0, 0).
    const CubePos cell = HexOddRHelper::toCubePos(
        team.formation ? team.formation->getInitialPosition(formationPosition, team.side) : OffsetCoord{});
    const std::shared_ptr<PlayerView> figure = createFigure(player, team);

    auto entity = createOnCell({}, figure, cell, EngineLayer::LAYER_PLAYER);
    entity->share<PlayerView>(figure);
    entity->add<InitialPositionComponent>(cell);
    entity->add<SortableComponent>(sortValue(team.side));
    // The id is drawn anew for each entity, so two players made from one definition can still be
    // told apart. `definitionId` leads back to the shared data.
    entity->add<PlayerComponent>(ids_.getNextId(), player.definitionId, formationPosition, player.role,
                                 player.rolePosition);
    entity->add<PlayerIdentityComponent>(player.firstName, player.lastName);
    entity->add<StatsComponent>(statsOf(player, rules_, team.teamBoostVO));
    entity->add<TeamComponent>(team.id, team.definitionId, team.side, team.origin);
    // `StatsComparisonNode` requires a `PlayerUI`, so leaving it out is what keeps keepers out of
    // that list. For the others the same icon is both part of the figure and a component.
    if (player.role != RoleEnum::KEEPER) {
        const auto icon = std::make_shared<PlayerUI>(player.rolePosition);
        figure->addPlayerUI(icon);
        entity->share<PlayerUI>(icon);
    }
    return entity;
}

} // namespace tormalo
