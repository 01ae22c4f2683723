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

/// The music, which is opened and streamed as it plays.
struct InitSoundAssetsCommand {
    void execute();
};

/// The sound effects, decoded whole on workers: they come once the splash has gone, whose pages then make room for
/// them. One played before it has been decoded waits for it.
struct InitSoundEffectsCommand {
    void execute();
};

struct InitAnimationsCommand {
    void execute();
};

} // namespace tormalo
