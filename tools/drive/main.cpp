/*
 * Plays one game over standard input and output: the command line fills the options, a single
 * harness is built from them, and every input line acts on the state the earlier ones left.
 */
#include "drive/Driver.h"
#include "support/GameHarness.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace tormalo;

int main(int argc, char** argv) try {
    HarnessOptions options;
    // Holds the default size until parsing, so it stays without `--size`; 960x640 is split at the
    // x into 960 and 640.
    std::pair size{options.screenSize.x, options.screenSize.y};
    std::string settingsFile;

    CLI::App app("Plays Tormalo from a script: one command a line in, one line of JSON out.");
    app.add_option("--data-dir", options.dataFolder, "Where the saves live; by default a temporary folder");
    app.add_option("--size", size, "The screen, such as 960x640")->delimiter('x')->check(CLI::Range(64, 8192));
    app.add_option("--lang", options.language, "The preferred language, such as de_DE");
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option("--assets", options.assetFolder, "The baked assets");
    app.add_option("--settings", settingsFile, "A JSON file of deployment settings");
    app.add_flag("--tutorial", options.offerTutorial, "Opens with the tutorial, as a new installation does");
    // Returns from main on a bad argument or `--help`, before any game is built.
    CLI11_PARSE(app, argc, argv)
    options.screenSize = {size.first, size.second};
    if (!settingsFile.empty())
        options.settings = loadSettings(settingsFile);

    GameHarness game(std::move(options));
    // Flushing each answer lets a caller wait for it before sending the next command.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer(game, line) << '\n' << std::flush;
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
