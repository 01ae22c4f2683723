/*
 * One subscription to the stage's frame signal drives the engine, so starting twice still updates
 * it once per frame.
 */
#include "base/engine/EngineCommands.h"

#include "framework/display/Stage.h"

namespace tormalo {

void EngineTicker::start() {
    if (!isRunning())
        ticking_ = stage_.enterFrame.connect([this] { engine_.update(); });
}

void RemoveNodesCommand::execute() {
    for (Entity* entity : listOf(engine).entities())
        engine.removeEntity(*entity);
}

} // namespace tormalo
