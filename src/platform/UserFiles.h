#pragma once
/// Writing in the user's data folder, where the power may fail at any moment and a second copy of the game may be busy.
///
/// Every function throws an error that names the file and the fault.

#include <filesystem>
#include <string_view>

namespace tormalo {

/// While it lives, every other copy of the game that asks for the same folder waits. Makes the folder if need be.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

/// Whatever interrupts it, the file is left with its old bytes or its new ones. Only the user may read it.
/// Hold the folder's lock.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Does not wait for the disk. A file that this makes can be read by the user alone.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace tormalo
