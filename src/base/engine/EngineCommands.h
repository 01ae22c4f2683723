#pragma once
/// Starts and stops the entity engine's tick, and removes entities by their nodes.

#include "base/engine/EngineSignals.h"

namespace tormalo {

/// Updates the engine on every frame between `start` and `stop`.
class EngineTicker {
public:
    EngineTicker(Stage& stage, Engine& engine) : stage_(stage), engine_(engine) {}

    void start();
    void stop() { ticking_.disconnect(); }
    bool isRunning() const { return ticking_.isConnected(); }

private:
    Stage& stage_;
    Engine& engine_;
    Subscription ticking_;
};

struct ResumeEngineCommand {
    EngineTicker& ticker;

    void execute() { ticker.start(); }
};

struct PauseEngineCommand {
    EngineTicker& ticker;

    void execute() { ticker.stop(); }
};

struct RemoveNodesCommand {
    const NodeClass& listOf;
    Engine& engine;

    void execute();
};

} // namespace tormalo
