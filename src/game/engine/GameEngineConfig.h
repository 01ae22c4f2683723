#pragma once
/// Wires what the boards share, and the match board's creator and queries.

#include "base/layer/LayerSignals.h"
#include "framework/context/CommandMap.h"

namespace tormalo {

class Engine;

struct ClearEngineCommand {
    Engine& engine;
    ClearLayerSignal& clearLayer;

    void execute();
};

struct GameEngineConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
