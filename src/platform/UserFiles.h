#pragma once
/// Writing in the user's data folder, where the power may fail at any moment and a second copy of the game may be busy.
///
/// Every function throws an error that names the file and the fault.

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace tormalo {

/// While it lives, every other copy of the game that asks for the same folder waits. Makes the folder if need be, and
/// keeps it the user's alone.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

/// Held for a whole run, so that a second copy of the game started on the same folder cannot write over the saves of
/// the first. Its lock is on a file of its own, since the folder's own lock comes and goes with every save.
class FolderClaim {
public:
    static constexpr std::string_view FILE_NAME = "running.lock";

    /// Throws `FolderTaken` when another copy holds the folder.
    explicit FolderClaim(const std::filesystem::path& folder);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

private:
    int descriptor_;
};

struct FolderTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whatever interrupts it, the file is left with its old bytes or its new ones. Only the user may read it.
/// Hold the folder's lock.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Renames a file or a folder, and waits for the disk. Hold the folder's lock.
void moveFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Makes the file if need be, and takes it from everyone but the user. For files that a library opens by name.
void keepPrivate(const std::filesystem::path& path);

/// Does not wait for the disk. A file that this makes can be read by the user alone.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace tormalo
