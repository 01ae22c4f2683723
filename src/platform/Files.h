#pragma once
/// Reading the files that come with the game.

#include <string>
#include <vector>

namespace tormalo {

/// Throws an error that names the file and the fault.
std::string readFile(const std::string& path);

/// The paths of all files in a folder and below it, sorted; none when there is no such folder.
std::vector<std::string> listFiles(const std::string& folder);

} // namespace tormalo
