/*
 * Builds a match board by driving the game's own models, signals and engine systems, then reads or
 * alters what stands on it. The helpers fetch their state from the harness at each call and keep
 * nothing between calls, so they follow whatever match the game holds at that moment. A board has
 * to exist before cells can be converted: showBoard sets up both the map and the default hex
 * transformation. A cell picked by meaningfulCell can go to cellOnScreen, which turns it into the
 * point to tap.
 */
#include "support/BoardShortcuts.h"

#include "base/engine/EngineSignals.h"
#include "base/engine/RenderSystems.h"
#include "base/layer/LayerModel.h"
#include "base/layer/LayerSignals.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/BoardComponents.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/engine/SortLayerSystem.h"
#include "game/engine/TapBoardSystem.h"
#include "game/engine/Transformations.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/game/MoveSignals.h"
#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/rules/RulesModel.h"
#include "game/gameplay/shoot/ShootSignals.h"

namespace tormalo {

void showBoard(GameHarness& game, int homeTeamId, int guestTeamId) {
    using namespace SystemPriorities;

    MatchModel& match = game.get<MatchModel>();
    match.beginMatch(game.get<MatchBuilder>().build(GameModeEnum::HOTSEAT, {homeTeamId, PlayerControllerEnum::HUMAN},
                                                    {guestTeamId, PlayerControllerEnum::HUMAN}));
    // The match's own screen is what takes the place of the last one.
    game.get<LayerModel>().getLayer(LayerConstants::SCREENS).visible = false;
    game.get<ClearEngineSignal>().dispatch();
    auto& container = game.get<GameContainer>();
    // The signal is given shared ownership, hence shared_from_this; it throws std::bad_weak_ptr
    // unless a shared_ptr already owns the container.
    game.get<AddToLayerSignal>().dispatch({LayerConstants::GAME, container.shared_from_this()});
    // This default is global state, not part of one game. cellOnScreen and meaningfulCell convert
    // with it, so a change made elsewhere shifts their results as well.
    Transformations::setDefaultHex(Transformations::CreateMatchHexTransformation());

    Engine& engine = game.get<Engine>();
    engine.addSystem<WorldToPixelPositionSystem>(DEFAULT);
    engine.addSystem<CameraSystem>(DEFAULT);
    engine.addSystem<TapBoardSystem>(INPUT);
    engine.addSystem<TileMapRenderSystem>(RENDER);
    engine.addSystem<SortLayerSystem>(RENDER);
    engine.addSystem<ClearSightSystem>(RENDER);
    engine.addSystem<RenderSystem>(RENDER);
    game.get<GameEntityCreator>().createCamera();
    game.get<ResumeEngineSignal>().dispatch();
    game.get<CreateMatchBoardSignal>().dispatch(match.currentMatchVO);
    // This comes to exactly one frame, so the systems added above get an update on the new board
    // before the caller looks at it.
    game.step(GameHarness::FRAME_SECONDS);
}

void kickByTestRules(GameHarness& game) {
    // The values go into the live model of this game. A restart builds a new game, so they have to
    // be set again after it.
    RulesModel& rules = game.get<RulesModel>();
    rules.playerShootFields = 4;
    rules.keeperShootFields = 5;
    rules.shootMode = PlayerShootModeEnum::AREA;
    rules.shotAccuracyByDistance = {1, 0.8, 0.5, 0.1, 0.1};
    rules.passAccuracyIncreasePerTile = 5;
    rules.shootInterceptionClashFactor = 0.5;
    rules.passInterceptionClashFactor = 1;
}

void giveBall(GameHarness& game, PlayerNode& holder) {
    // The loop passes the new holder too, so a player who already has the ball gets a fresh
    // component with TAKE, and just one player carries it afterwards.
    for (PlayerNode* other : game.get<PlayerEntityModel>().getAllPlayers())
        other->entity.remove<HasBallComponent>();
    holder.entity.add<HasBallComponent>(GetBallEnum::TAKE);
    // The ball has a position of its own, which the component does not move.
    game.get<BallEntityModel>().getBall()->worldPosition.fromVector3D(holder.cell());
}

Point cellOnScreen(GameHarness& game, OffsetCoord cell) {
    const Entity* map = game.get<Engine>().getEntityByName(EntityNameConstants::MAP);
    if (!map)
        throw std::runtime_error("No board is shown");
    // This is the corner of the tile, not its middle, so half a tile is added below: for a tile of
    // 100 by 80 that is (50, 40).
    const Point topLeft = map->get<IWorldTransformation>().worldToPixel(Transformations::defaultHex().toCubePos(cell));
    const Point tile{map->get<TileMapComponent>().width, map->get<TileMapComponent>().height};
    return map->get<DisplayComponent>().displayObject->localToGlobal(topLeft + tile / 2.0);
}

std::optional<OffsetCoord> meaningfulCell(GameHarness& game, std::mt19937_64& random) {
    const PlayerEntityModel& players = game.get<PlayerEntityModel>();
    std::vector<CubePos> cells;
    // With a player selected, about four calls in five aim at that player's targets. The rest
    // leave the list empty, so that the selectable players get a turn below. Without a selection
    // no number is drawn here, which matters for repeating a run from the same seed.
    if (const PlayerNode* selected = players.getSelectedPlayer();
        selected && std::uniform_real_distribution<double>(0, 1)(random) < 0.8) {
        const auto* moves = selected->entity.find<PossibleMovePositionsComponent>();
        const auto* shots = selected->entity.find<PossibleShootPositionsComponent>();
        // Shots win when both components are present. An empty list of shots does not fall back to
        // the moves but to the selectable players.
        if (shots)
            cells = shots->fields;
        else if (moves)
            cells = moves->fields;
    }
    const MatchModel& match = game.get<MatchModel>();
    // A shoot-out is played by taps on the goal that it is played at.
    if (match.isInState(MatchStateEnum::PENALTY_SHOOT_OUT) && match.currentMatchVO.footballField)
        cells = match.currentMatchVO.footballField->getGoalPosListForSide(SideEnum::LEFT);
    if (cells.empty())
        for (const PlayerNode* player : players.getSelectablePlayers())
            cells.push_back(player->cell());
    const UserInteractionModel& interaction = game.get<UserInteractionModel>();
    // The filter runs after the choice, so it can empty the list: three targets of which none is
    // allowed leave nothing, and then the allowed tiles themselves are taken.
    std::erase_if(cells, [&](CubePos cell) { return !interaction.isTileAllowed(cell); });
    if (cells.empty() && interaction.allowedTiles)
        cells = *interaction.allowedTiles;
    // This has to come before the draw, since size() - 1 would wrap round to a huge index on an
    // empty list.
    if (cells.empty())
        return std::nullopt;
    // Both ends of the distribution are inclusive, hence size() - 1.
    const CubePos cube = cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(random)];
    return Transformations::defaultHex().fromCubePos(cube);
}

} // namespace tormalo
