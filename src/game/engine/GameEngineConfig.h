#pragma once
/// Wires what the boards share, and the match board's creator and queries.

#include "base/engine/EngineSignals.h"
#include "base/layer/LayerSignals.h"
#include "framework/context/CommandMap.h"

namespace tormalo {

class Engine;
class GameContainer;
class GameEntityCreator;
struct MatchVO;

/// The order of the teams is that of every query for players, and the camera needs the pitch to frame.
struct CreateMatchBoardCommand {
    const MatchVO& match;
    GameEntityCreator& creator;
    CameraCenterRectSignal& centerRect;

    void execute();
};

struct ClearEngineCommand {
    Engine& engine;
    GameContainer& container;
    ClearLayerSignal& clearLayer;

    void execute();
};

struct GameEngineConfig {
    Injector& injector;
    CommandMap& commands;

    void configure();
};

} // namespace tormalo
