#pragma once
/// Reading and writing in the user's data folder, where the power may fail at any moment and a second copy of the game
/// may be busy.
///
/// Every function throws an error that names the file and the fault. None opens, replaces or makes a file through a
/// symbolic link, which would lead to somebody else's; the folder itself may be one.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tormalo {

/// While it lives, every other copy of the game that asks for the same folder waits. Makes the folder and those above
/// it if need be, each for the user alone whatever the umask, and keeps the folder the user's alone.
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

/// Makes the file if need be, and takes it from everyone but the user. For SQLite's files, which it opens by name: the
/// journals beside one may not be links either.
void keepPrivate(const std::filesystem::path& path);

/// Does not wait for the disk. Takes the file from everyone but the user.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

/// The file's bytes, or its last `size` bytes at most. Takes the file from everyone but the user.
std::string readUserFile(const std::filesystem::path& path, std::size_t size = std::string::npos);

/// Throws if the path is a symbolic link, as the functions above do, for a file that another opens by name.
void refuseLink(const std::filesystem::path& path);

} // namespace tormalo
