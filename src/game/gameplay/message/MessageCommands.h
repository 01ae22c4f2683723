#pragma once
/// Shows a floating text. It lies on the board, so it follows the camera and stands still in a pause.

#include "base/engine/GameContainer.h"
#include "game/gameplay/message/MessageSignals.h"

namespace tormalo {

struct ShowGameMessageCommand {
    const ShowGameMessageVO& message;
    GameContainer& container;

    void execute();
};

} // namespace tormalo
