/// The command line of tormalo-bake.
#include "bake/Bake.h"
#include "bake/Preview.h"
#include "bake/Rigs.h"
#include "bake/Standalone.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace tormalo::bake;

// The try covers the whole function: a standard exception from any command ends as one line on
// stderr and status 1. Wrong arguments are answered earlier by CLI11_PARSE, which returns a status
// of its own.
int main(int argc, char** argv) try {
    std::string content = "content";
    // The link leads to the running program, so the default cache lies beside it, whatever the
    // working directory is.
    std::string cacheFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bake-cache";
    std::string output;
    PreviewOptions options;

    CLI::App app("Bakes Tormalo's content into the assets that the game loads.");
    // Set before the options are added, as they take these defaults when they are made. Exactly
    // one subcommand is required, and fallthrough lets --content and --cache follow its name.
    app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    app.add_option("--content", content, "The folder of sources");
    app.add_option("--cache", cacheFolder, "Where results are kept for the next time")->envname("TORMALO_BAKE_CACHE");

    // The assets and preview commands share output, which is fine because one run has just one of
    // them.
    app.add_subcommand("assets", "Bake everything")->add_option("folder", output, "Where the assets go")->required();

    CLI::App* preview = app.add_subcommand("preview", "Draw a contact sheet of some pictures");
    preview->add_option("file", output, "The PNG file to write")->required();
    preview->add_option("patterns", options.patterns, "Names of pictures, such as 'head_*_idle'")->required();
    preview->add_option("-b,--background", options.background, "An SVG colour");
    preview->add_option("-z,--zoom", options.zoom, "Pixels per design pixel")->check(CLI::Range(0.05, 16.0));
    preview->add_option("-w,--width", options.width, "The width at which rows break")->check(CLI::PositiveNumber);

    CLI::App* sheets = app.add_subcommand("sheets", "Let every SVG file of the art open as it stands in an editor");

    std::string rigFolder;
    CLI::App* rigs = app.add_subcommand("rigs", "Draw the pictures that the rigs name, for the rig editor");
    rigs->add_option("folder", rigFolder, "Where they go; beside the rigs unless given");
    CLI11_PARSE(app, argc, argv);

    const Cache cache(cacheFolder);
    // A subcommand converts to true when it was named on the command line.
    if (*sheets) {
        int written = 0;
        // Compares first, so a file that is already up to date keeps its time stamp and is not
        // counted.
        for (const auto& [file, text] : standaloneSheets(Path(content) / "art"))
            if (readFile(file) != text) {
                writeFile(file, text);
                ++written;
            }
        fmt::print("{} files rewritten\n", written);
    } else if (*rigs) {
        const Path folder = rigFolder.empty() ? Path(content) / "animations" : Path(rigFolder);
        const Bundle pictures = drawRigPictures(content, cache);
        for (const auto& [name, png] : pictures)
            writeFile(folder / name, png);
        fmt::print("{} pictures in {}\n", pictures.size(), folder.string());
    } else if (*preview) {
        // The path is used as given, without joining it to the content folder.
        writeFile(output, encodePng(drawContactSheet(content, options, cache)));
    } else {
        // What remains is the assets command, since one of the four must have been given.
        const Bundle assets = bakeContent(content, cache);
        const std::string textureMemory = describeTextureMemory(assets);
        writeAssets(assets, output);
        // Done by the full bake alone, after the assets are written. The other commands work on
        // part of the content and leave the cache whole.
        cache.dropUnused();
        fmt::print("{}\n", textureMemory);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
