#include "platform/desktop/Desktop.h"

#include "platform/Log.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>

namespace tormalo::desktop {
namespace {

constexpr unsigned ERROR_BOX_SECONDS = 120;

/// Outside a desktop session, as under Xvfb, there may be nobody to close the box.
constexpr unsigned UNATTENDED_ERROR_BOX_SECONDS = 4;

/// The value of the first of these environment variables that is not empty.
std::string environment(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

} // namespace

std::vector<std::string> languages() {
    std::istringstream locales(environment({"LANGUAGE"}) + ":" + environment({"LC_ALL", "LC_MESSAGES", "LANG"}));
    std::vector<std::string> found;
    for (std::string locale; std::getline(locales, locale, ':');) {
        const std::string language = locale.substr(0, locale.find_first_of(".@"));
        if (!language.empty() && language != "C" && language != "POSIX")
            found.push_back(language);
    }
    return found;
}

std::string dataFolder() {
    if (const std::string dataHome = environment({"XDG_DATA_HOME"}); dataHome.starts_with('/'))
        return dataHome + "/tormalo";
    const std::string home = environment({"HOME"});
    if (home.empty())
        throw std::runtime_error("There is no home folder for the saves: set HOME, or name a folder with --data-dir");
    return home + "/.local/share/tormalo";
}

std::string assetFolder() {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    if (std::filesystem::path built = folder / "assets"; std::filesystem::is_directory(built))
        return built;
    return folder.parent_path() / "share/tormalo";
}

bool isSafeLink(std::string_view address) {
    return (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:")) &&
           std::ranges::none_of(address, [](unsigned char character) { return std::iscntrl(character); });
}

void openLink(const std::string& address) {
    if (!isSafeLink(address))
        logWarning("\"{}\" is no web or mail address, and is not opened", address);
    else if (SDL_OpenURL(address.c_str()) != 0) // Starts xdg-open, without a shell.
        logWarning("\"{}\" cannot be opened: {}", address, SDL_GetError());
}

void showErrorBox(const std::string& message) {
    const bool isAttended = !environment({"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"}).empty();

    // SDL's box has no time limit and may start processes of its own, so it gets a process group that an alarm ends.
    const pid_t box = fork();
    if (box == 0) {
        if (setpgid(0, 0) == 0) {
            std::signal(SIGALRM, [](int) { kill(0, SIGKILL); });
            alarm(isAttended ? ERROR_BOX_SECONDS : UNATTENDED_ERROR_BOX_SECONDS);
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tormalo cannot go on", message.c_str(), nullptr);
        }
        _exit(0);
    }
    if (box > 0)
        waitpid(box, nullptr, 0);
}

} // namespace tormalo::desktop
