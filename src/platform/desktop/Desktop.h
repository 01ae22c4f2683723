#pragma once
/// What the user's desktop decides and offers besides the window: languages, folders, links and an error box.

#include <string>
#include <string_view>
#include <vector>

namespace tormalo::desktop {

/// Most preferred first, such as "de_AT" or "fr".
std::vector<std::string> languages();

/// The game's own folder below the XDG data folder.
std::string dataFolder();

/// The baked assets, found from the program's own file whatever the working folder or a link to it: the folder "assets"
/// beside it in a build, and share/tormalo beside its bin folder once installed.
std::string assetFolder();

/// Only web and mail addresses may be opened: with any other, the desktop might run a local file.
bool isSafeLink(std::string_view address);

void openLink(const std::string& address);

/// Returns when the box is closed or has been ignored for a while, and at once without a display. For use when the
/// game's window is gone.
void showErrorBox(const std::string& message);

} // namespace tormalo::desktop
