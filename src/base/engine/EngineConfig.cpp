/*
 * Registers the engine, its ticker and the board container with the injector, then ties each
 * signal to the command that answers it.
 */
#include "base/engine/EngineConfig.h"

#include "base/application/ApplicationSignals.h"
#include "base/engine/Camera.h"
#include "base/engine/EngineCommands.h"
#include "base/engine/GameContainer.h"
#include "framework/display/Stage.h"

namespace tormalo {
namespace {

/// Keeps the container alive while no board is shown.
struct GameContainerOwner {
    std::shared_ptr<GameContainer> container = std::make_shared<GameContainer>();
};

} // namespace

void EngineConfig::configure() {
    injector.mapSingleton<Engine>();
    injector.mapSingleton<EngineTicker>();
    injector.mapSingleton<GameContainerOwner>();
    // Maps the very object that the owner's shared pointer holds, so the owner has to be mapped
    // before this line asks for it.
    injector.mapValue(*injector.get<GameContainerOwner>().container);

    commands.map<ResumeEngineSignal, ResumeEngineCommand>();
    commands.map<PauseEngineSignal, PauseEngineCommand>();
    commands.map<CameraCenterRectSignal, CameraCenterRectCommand>();
    commands.map<AppResizeSignal, ResizeCameraCommand>();
    commands.map<RemoveNodesSignal, RemoveNodesCommand>();
}

} // namespace tormalo
