/*
 * Turns the program's arguments into a CommandLine: the options and the settings path to play
 * with, or an exit code when there is nothing to play. Each option is bound to a field of the
 * result, which CLI11 fills while it parses. Help, the version and mistakes all leave the parser
 * as exceptions, which are printed and become the exit code.
 */
#include "platform/desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace tormalo {
namespace {

constexpr int MIN_SIDE = 160;
constexpr int MAX_SIDE = 8192;
constexpr int EXIT_USAGE = 2;

// The number must fill the whole text, so "1280px" is refused. Empty text and a number too large
// for an int both leave `side` at 0, which the lower bound then refuses.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= MIN_SIDE && side <= MAX_SIDE ? std::optional(side) : std::nullopt;
}

} // namespace

CommandLine parseCommandLine(int count, const char* const* arguments, std::string_view version) {
    CommandLine line;
    const auto setSize = [&](const std::string& text) {
        line.device.window.size = parseScreenSize(text);
        if (!line.device.window.size)
            throw CLI::ValidationError("--size",
                                       fmt::format("\"{}\" is not WxH, each from {} to {}", text, MIN_SIDE, MAX_SIDE));
    };

    CLI::App parser("Tormalo: turn-based five-a-side football on a pitch of hexagons.", "tormalo");
    parser.set_version_flag("--version", fmt::format("Tormalo {}", version));
    parser.add_flag("--fullscreen", line.device.window.fullscreen, "Fill the whole display");
    parser
        .add_option_function<std::string>("--size", setSize,
                                          "The game's screen in pixels, such as 1280x720, in place of the window's")
        ->type_name("WxH");
    parser.add_option("--lang", line.device.language, "de, en, es, fr, it or pt, instead of the desktop's language")
        ->type_name("LANGUAGE");
    parser
        .add_option("--data-dir", line.device.dataFolder, "Keep the saves here, instead of in ~/.local/share/tormalo")
        ->type_name("FOLDER");
    parser
        .add_option("--assets", line.device.assetFolder,
                    "Load the baked assets from here, instead of from beside the program")
        ->type_name("FOLDER")
        ->check(CLI::ExistingDirectory.description(""));
    parser
        .add_option("--settings", line.settingsFile, "A JSON file with the addresses and keys of the online services")
        ->type_name("FILE");
    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& outcome) {
        // CLI11 prints the message itself and returns 0 for help and the version; its various
        // codes for mistakes all become 2.
        line.exitCode = parser.exit(outcome) == 0 ? EXIT_SUCCESS : EXIT_USAGE;
    }
    return line;
}

std::optional<glm::ivec2> parseScreenSize(std::string_view text) {
    // Only the first x divides: "1280x720x2" gives "720x2" as its height, which parseSide refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(glm::ivec2{*width, *height}) : std::nullopt;
}

} // namespace tormalo
