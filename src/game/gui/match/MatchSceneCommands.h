#pragma once
/// Turns the one entity engine into an empty match world, and empties it again. The board itself is built by the start
/// of the match.

#include "base/application/ApplicationSignals.h"
#include "base/engine/EngineSignals.h"
#include "base/engine/GameContainer.h"
#include "base/layer/LayerSignals.h"
#include "framework/context/CommandMap.h"
#include "game/engine/GameEngineSignals.h"
#include "game/engine/GameEntityCreator.h"
#include "game/gameplay/booster/BoosterModel.h"
#include "game/gameplay/match/MatchModel.h"
#include "game/gui/match/MatchSceneSignals.h"
#include "game/gui/screennavigator/ScreenSignals.h"

namespace tormalo {

/// Whatever board is in the engine needs no teardown first.
struct OpenMatchScreenCommand {
    Engine& engine;
    GameContainer& container;
    GameEntityCreator& creator;
    CommandMap& commands;
    const MatchModel& match;
    BoosterModel& boosters;
    ClearEngineSignal& clearEngine;
    AddToLayerSignal& addToLayer;
    ResumeEngineSignal& resumeEngine;
    ShowMenuScreenSignal& showMenuScreen;
    StartMatchSignal& startMatch;
    ShowSelectBoosterSignal& showSelectBooster;

    void execute();

private:
    void mapCommands();
    void addSystems();
    void startOrOfferBooster();
};

/// Gives the picked bonus to the home team. It has to be there before the figures are made, so the match starts only
/// now.
struct StartBoostedMatchCommand {
    const BoosterEnum& booster;
    MatchModel& match;
    StartMatchSignal& startMatch;

    void execute();
};

/// Leaves the screen that is shown to whoever sent the signal.
struct DestroyMatchScreenCommand {
    ApplicationModel& application;
    CommandMap& commands;
    ClearEngineSignal& clearEngine;

    void execute();
};

} // namespace tormalo
