/*
 * Reads whole files into memory and lists folders; a failed read throws, while a missing folder
 * counts as empty.
 */
#include "platform/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tormalo {

std::string readFile(const std::string& path) {
    std::error_code fault;
    const auto size = std::filesystem::file_size(path, fault);
    if (fault)
        throw std::runtime_error(path + ": " + fault.message());
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size found above also counts as a failure, so no partly filled
    // string is returned.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error(path + ": cannot be read");
    return bytes;
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> paths;
    if (!std::filesystem::is_directory(folder))
        return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            paths.push_back(entry.path().string());
    // The iterator promises no order, so sorting makes the list repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace tormalo
