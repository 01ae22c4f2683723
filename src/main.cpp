/// The program: opens the desktop's window and plays the game in it.

#include "game/application/TormaloMain.h"
#include "platform/Log.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/Desktop.h"

int main(int count, char** arguments) {
    using namespace tormalo;
    try {
        const CommandLine line = parseCommandLine(count, arguments, TormaloMain::VERSION_STRING);
        // An exit code here ends the program before any settings are read or a window is opened.
        if (line.exitCode)
            return *line.exitCode;
        const Settings settings = line.settingsFile.empty() ? Settings{} : loadSettings(line.settingsFile);
        DesktopDevice device(line.device);
        // The game is declared after the device it uses, and so is destroyed before it.
        TormaloMain game(device, settings);
        device.run(game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Both are already gone when this runs, so the box cannot count on them.
        logError("Tormalo cannot go on. {}", error.what());
        desktop::showErrorBox(error.what());
        return EXIT_FAILURE;
    }
}
