#include "game/engine/GameEngineConfig.h"

#include "base/application/AppJugglerCollection.h"
#include "base/engine/GameContainer.h"
#include "game/engine/BallEntityModel.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engine/GameEntityCreator.h"
#include "game/engine/IdGenerator.h"
#include "game/engine/PlayerEntityModel.h"
#include "game/gameplay/field/FootballFieldModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gameplay/player/FootballPlayerModel.h"
#include "game/gameplay/rules/RulesModel.h"

namespace tormalo {

void CreateMatchBoardCommand::execute() {
    const FootballFieldVO& field = *match.footballField;
    creator.createBackground(field);
    creator.createHexMap(field);
    centerRect.dispatch(GameEntityCreator::frameOf(field));
    creator.createBall(field.kickoffPoint);
    creator.createTeam(match.homeTeam);
    creator.createTeam(match.guestTeam);
}

void ClearEngineCommand::execute() {
    clearLayer.dispatch(LayerConstants::GAME);

    // The next board must run even if this one was left while paused.
    Juggler& clock = juggler(JugglerType::ENGINE);
    clock.purge();
    clock.paused = false;

    // The systems go last, so that they still take each entity off the screen.
    engine.removeAllEntities();
    engine.removeAllSystems();
    // What is left belongs to no entity, such as a message whose rise the purge cut short. The container outlives the
    // board, so it would stay for every board to come.
    for (const std::string_view layer : EngineLayer::LIST)
        container.getLayer(layer)->removeChildren();
}

void GameEngineConfig::configure() {
    injector.get<GameContainer>().initLayer(EngineLayer::LIST);

    injector.mapSingleton<GameEntityCreator>();
    injector.mapSingleton<PlayerEntityModel>();
    injector.mapSingleton<BallEntityModel>();

    commands.map<CreateMatchBoardSignal, CreateMatchBoardCommand>();
    commands.map<ClearEngineSignal, ClearEngineCommand>();
}

} // namespace tormalo
