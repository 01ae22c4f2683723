#pragma once
/// Short texts that float up from the board.

#include "framework/context/Signal.h"
#include "platform/Geometry.h"

#include <string>

namespace tormalo {

struct ShowGameMessageVO {
    /// In the player's language.
    std::string text;
    /// Where its middle starts, in board pixels.
    Point pos;
};
struct ShowGameMessageSignal : Signal<ShowGameMessageVO> {};

} // namespace tormalo
