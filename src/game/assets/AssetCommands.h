#pragma once
/// The steps of the start-up that load the game's files, in their order.

#include "framework/context/Command.h"
#include "framework/display/Stage.h"

namespace tormalo {

struct LoadConfigCommand {
    Stage& stage;

    void execute(const Done& done);
};

/// Frees the configuration documents once they have been read into the models.
struct DisposeXMLCommand {
    void execute();
};

struct LoadAssetsCommand {
    Stage& stage;

    void execute(const Done& done);
};

struct InitSoundAssetsCommand {
    void execute();
};

struct InitAnimationsCommand {
    void execute();
};

} // namespace tormalo
