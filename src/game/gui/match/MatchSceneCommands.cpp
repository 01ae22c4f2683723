/*
 * Prepares the engine for a match, starts the match and clears up after it. Opening empties the
 * engine, maps the commands, adds the systems and shows the screen, and then either sends the
 * start signal or first offers a booster. In the second case the start waits for the pick: a
 * command mapped for one use writes the bonus into the home team and sends the same start signal.
 * Closing empties the engine again and takes away the path commands that opening mapped.
 */
#include "game/gui/match/MatchSceneCommands.h"

#include "base/application/AppJugglerCollection.h"
#include "base/engine/PathSystems.h"
#include "base/engine/RenderSystems.h"
#include "base/sound/Sounds.h"
#include "game/assets/AssetNames.h"
#include "game/engine/BoardConstants.h"
#include "game/engine/MarkerSystems.h"
#include "game/engine/SortLayerSystem.h"
#include "game/engine/TapBoardSystem.h"
#include "game/engine/Transformations.h"
#include "game/engine/WalkSystems.h"
#include "game/gameplay/indicators/IndicatorCommands.h"
#include "game/gameplay/match/PeriodCommands.h"
#include "game/gameplay/penaltyshootout/PenaltyShootOutCommands.h"
#include "game/gameplay/shoot/ShootSignals.h"

namespace tormalo {

void OpenMatchScreenCommand::execute() {
    // Comes before the systems and the camera are added, since it would sweep them away too.
    clearEngine.dispatch();
    Sounds::stopAll();
    // Has to follow stopAll(), which would otherwise silence the ambient loop as well.
    Sounds::sfx().playLoop(SoundNames::AMBIENT, SoundVolumes::AMBIENT);

    addToLayer.dispatch({LayerConstants::GAME, container.shared_from_this()});
    Transformations::setDefaultHex(Transformations::CreateMatchHexTransformation());
    mapCommands();
    addSystems();
    creator.createCamera();
    // Time runs again before the match starts, even if the jugglers were still paused from before.
    AppJugglerCollection::resumeAll();
    resumeEngine.dispatch();

    // The screen comes first, so that the HUD hears the start of the match.
    showMenuScreen.dispatch({ScreenConstants::MATCH});
    startOrOfferBooster();
}

void OpenMatchScreenCommand::mapCommands() {
    commands.map<TweenPathStartFirstStepSignal, TweenPathStartFirstStepCommand>();
    commands.map<TweenPathStepReachedSignal, TweenPathStepReachedCommand>();
    // A shoot-out takes these three away, and only the next match brings them back.
    commands.map<ClearAllIndicatorsSignal, ClearAllIndicatorsMacro>();
    commands.map<ClearSelectedPlayerSignal, ClearSelectedPlayerCommand>();
    commands.map<CutsceneStateChangedSignal, CutsceneStateChangedCommand>();
}

// Sorting and drawing are registered under RENDER, path finding and path tweens under DEFAULT, and
// board taps and player selection under INPUT.
void OpenMatchScreenCommand::addSystems() {
    using namespace SystemPriorities;

    engine.addSystem<WorldToPixelPositionSystem>(DEFAULT);
    engine.addSystem<CameraSystem>(DEFAULT);
    engine.addSystem<TapBoardSystem>(INPUT);
    engine.addSystem<PlayerReachedTargetSystem>(DEFAULT);
    engine.addSystem<PlayerSelectableSystem>(INPUT);
    engine.addSystem<PlayerSelectedSystem>(INPUT);
    engine.addSystem<PlayerIsUsefulSystem>(INPUT);
    engine.addSystem<PlayerWithPathSystem>(DEFAULT);
    engine.addSystem<PlayerHasBallSystem>(INPUT);
    engine.addSystem<TileMapRenderSystem>(RENDER);
    engine.addSystem<FindGridPathSystem>(DEFAULT);
    engine.addSystem<FindLinePathSystem>(DEFAULT);
    engine.addSystem<PathTweenSystem>(DEFAULT);
    engine.addSystem<SortLayerSystem>(RENDER);
    engine.addSystem<ClearSightSystem>(RENDER);
    engine.addSystem<RenderSystem>(RENDER);
}

void OpenMatchScreenCommand::startOrOfferBooster() {
    // A grant serves one match.
    if (std::exchange(boosters.grantedBoost, false)) {
        // Mapped before the choice appears, so that the command is in place when the pick is made.
        commands.mapOnce<BoosterActivatedSignal, StartBoostedMatchCommand>();
        showSelectBooster.dispatch();
    } else {
        startMatch.dispatch(match.currentMatchVO);
    }
}

void StartBoostedMatchCommand::execute() {
    // The 100.0 keeps the division from being done in whole numbers: 20 percent gives 1.2, while
    // 20 / 100 would give 0 and a factor of 1.
    constexpr double FACTOR = 1 + BOOSTER_BONUS_PERCENT / 100.0;

    // A reference into the model, not a copy, so the factor is part of the match that is sent
    // below.
    FootballTeamBoostVO& boost = match.currentMatchVO.homeTeam.teamBoostVO;
    // Sets the one modifier that belongs to the pick and leaves the other two as they are.
    switch (booster) {
    case BoosterEnum::CLASH_POWER: boost.clashPowerModifier = FACTOR; break;
    case BoosterEnum::ACC_SHOT: boost.accuracyShotModifier = FACTOR; break;
    case BoosterEnum::ACC_PASS: boost.accuracyPassModifier = FACTOR; break;
    }
    startMatch.dispatch(match.currentMatchVO);
}

void DestroyMatchScreenCommand::execute() {
    // Cleared here so that a match left during a pause does not hand the pause on to what follows.
    application.isPause = false;
    clearEngine.dispatch();
    Sounds::stopAll();

    // The counterpart of the first two mappings in mapCommands(): a command mapped there for the
    // path signals has to be taken away here.
    commands.unmap<TweenPathStartFirstStepSignal, TweenPathStartFirstStepCommand>();
    commands.unmap<TweenPathStepReachedSignal, TweenPathStepReachedCommand>();

    // Whatever a shoot-out hung on the match goes with it.
    unmapPenaltyShootOutCommands(commands);
}

} // namespace tormalo
