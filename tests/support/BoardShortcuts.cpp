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
#include "game/gameplay/game/MoveSignals.h"
#include "game/gameplay/game/TurnSignals.h"
#include "game/gameplay/game/UserInteractionModel.h"
#include "game/gameplay/indicators/IndicatorSignals.h"
#include "game/gameplay/match/MatchBuilder.h"
#include "game/gameplay/match/MatchModel.h"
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
    game.get<AddToLayerSignal>().dispatch({LayerConstants::GAME, container.shared_from_this()});
    Transformations::setDefaultHex(Transformations::CreateMatchHexTransformation());

    Engine& engine = game.get<Engine>();
    engine.addSystem<WorldToPixelPositionSystem>(DEFAULT);
    engine.addSystem<CameraSystem>(DEFAULT);
    engine.addSystem<TapBoardSystem>(INPUT);
    engine.addSystem<TileMapRenderSystem>(RENDER);
    engine.addSystem<SortLayerSystem>(RENDER);
    engine.addSystem<RenderSystem>(RENDER);
    game.get<GameEntityCreator>().createCamera();
    game.get<ResumeEngineSignal>().dispatch();
    game.get<CreateMatchBoardSignal>().dispatch(match.currentMatchVO);
    game.step(GameHarness::FRAME_SECONDS);
}

void giveBall(GameHarness& game, PlayerNode& holder) {
    for (PlayerNode* other : game.get<PlayerEntityModel>().getAllPlayers())
        other->entity.remove<HasBallComponent>();
    holder.entity.add<HasBallComponent>(GetBallEnum::TAKE);
    game.get<BallEntityModel>().getBall()->worldPosition.fromVector3D(holder.cell());
}

Point cellOnScreen(GameHarness& game, OffsetCoord cell) {
    const Entity* map = game.get<Engine>().getEntityByName(EntityNameConstants::MAP);
    if (!map)
        throw std::runtime_error("No board is shown");
    const Point topLeft = map->get<IWorldTransformation>().worldToPixel(Transformations::defaultHex().toCubePos(cell));
    const Point tile{map->get<TileMapComponent>().width, map->get<TileMapComponent>().height};
    return map->get<DisplayComponent>().displayObject->localToGlobal(topLeft + tile / 2.0);
}

} // namespace tormalo
