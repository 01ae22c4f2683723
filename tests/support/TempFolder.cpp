/*
 * Gives a test its own folder on disk and removes it when the object goes. The constructor makes
 * it under a unique name; write and mirror then fill it, and write can replace a link that mirror
 * made.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tormalo {

namespace fs = std::filesystem;

namespace {

/// In memory if possible: every save waits for the disk, and the tests make thousands.
fs::path parentFolder() {
    constexpr const char* MEMORY = "/dev/shm";
    return access(MEMORY, W_OK) == 0 ? MEMORY : fs::temp_directory_path();
}

} // namespace

TempFolder::TempFolder() : path_(parentFolder() / "tormalo-XXXXXX") {
    // mkdtemp replaces the six X in path_ itself, so path_ holds the real name from here on.
    if (!mkdtemp(path_.data()))
        throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Links are removed and not followed, so a mirrored folder keeps its files. Errors are dropped
    // because a destructor must not throw.
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    fs::remove(file);
    if (!(std::ofstream(file, std::ios::binary) << bytes))
        throw std::runtime_error(file.string() + ": cannot be written");
    return file;
}

void TempFolder::mirror(const std::string& folder) const {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The iterator yields a folder before its contents, so the parent of each copy exists
        // already. Links get absolute targets, since a relative one would be looked up from the
        // link's own folder.
        const fs::path copy = path_ / entry.path().lexically_relative(folder);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(fs::absolute(entry), copy);
    }
}

} // namespace tormalo
