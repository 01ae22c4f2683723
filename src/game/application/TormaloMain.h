#pragma once
/// The game, ready to be driven by a device.

#include "base/application/Main.h"

namespace tormalo {

class TormaloMain : public Main {
public:
    static constexpr std::string_view VERSION_STRING = "3.0.2";

    TormaloMain(Device& device, const Settings& settings);
};

} // namespace tormalo
