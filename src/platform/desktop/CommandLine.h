#pragma once
/// The command line, which stands in for what a phone decides by itself.

#include "platform/desktop/DesktopDevice.h"

namespace tormalo {

struct CommandLine {
    DesktopOptions device;
    std::string settingsFile;

    /// Set when there is nothing to play: help, the version or a mistake has been printed.
    std::optional<int> exitCode;
};

CommandLine parseCommandLine(int count, const char* const* arguments, std::string_view version);

/// Reads a screen size such as "1280x720"; none when it is malformed or unreasonable.
std::optional<glm::ivec2> parseScreenSize(std::string_view text);

} // namespace tormalo
