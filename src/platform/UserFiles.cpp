#include "platform/UserFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace tormalo {
namespace {

namespace fs = std::filesystem;

std::runtime_error linkError(const fs::path& path) {
    return std::runtime_error(
        fmt::format("{} is a symbolic link, and the game writes only in files of its own", path.string()));
}

/// Makes the folder and those above it that are missing, each for the user alone.
void makeFolders(const fs::path& folder) {
    if (folder.empty() || fs::exists(folder))
        return;
    makeFolders(folder.parent_path());
    // The umask can only take away from 0700, so nobody else can ever reach in; what it took is given back.
    if (::mkdir(folder.c_str(), S_IRWXU) == 0)
        fs::permissions(folder, fs::perms::owner_all);
    else if (errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), folder.string());
}

class OpenFile {
public:
    /// A file is never opened through a link; a folder may be one.
    OpenFile(const fs::path& path, int flags) : path_(path) {
        if (!(flags & O_DIRECTORY))
            flags |= O_NOFOLLOW;
        descriptor_ = insist([&] { return ::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); });
    }

    ~OpenFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(insist([&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
    }

    void waitForDisk() const {
        insist([&] { return ::fsync(descriptor_); });
    }

    /// Takes away what the group and the others may do with it.
    void keepPrivate() const {
        if (const mode_t mode = status().st_mode; mode & (S_IRWXG | S_IRWXO))
            insist([&] { return ::fchmod(descriptor_, mode & S_IRWXU); });
    }

    /// Its last `size` bytes at most, or fewer if it is cut short meanwhile.
    std::string readEnd(std::size_t size) const {
        const auto length = static_cast<std::size_t>(status().st_size);
        std::string bytes(std::min(size, length), '\0');
        const auto start = static_cast<off_t>(length - bytes.size());
        for (std::size_t done = 0; done < bytes.size();) {
            const auto count = static_cast<std::size_t>(insist([&] {
                return ::pread(descriptor_, bytes.data() + done, bytes.size() - done, start + static_cast<off_t>(done));
            }));
            if (count == 0)
                bytes.resize(done);
            done += count;
        }
        return bytes;
    }

    void lock() const {
        insist([&] { return ::flock(descriptor_, LOCK_EX); });
    }

    /// False when another holds the lock.
    bool tryLock() const {
        return insist([&] {
                   const int status = ::flock(descriptor_, LOCK_EX | LOCK_NB);
                   return status < 0 && errno == EWOULDBLOCK ? 1 : status;
               }) == 0;
    }

    int release() { return std::exchange(descriptor_, -1); }

private:
    /// Repeats a system call that a signal interrupted, and throws when it fails otherwise.
    template <class Call>
    std::invoke_result_t<Call> insist(Call call) const {
        for (;;) {
            if (const auto result = call(); result >= 0)
                return result;
            if (errno == ELOOP)
                throw linkError(path_);
            if (errno != EINTR)
                throw std::system_error(errno, std::generic_category(), path_.string());
        }
    }

    struct stat status() const {
        struct stat status {};
        insist([&] { return ::fstat(descriptor_, &status); });
        return status;
    }

    fs::path path_;
    int descriptor_ = -1;
};

} // namespace

FolderLock::FolderLock(const fs::path& folder) {
    makeFolders(folder);
    OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    file.keepPrivate();
    file.lock();
    descriptor_ = file.release();
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

FolderClaim::FolderClaim(const fs::path& folder) {
    makeFolders(folder);
    OpenFile(folder, O_RDONLY | O_DIRECTORY).keepPrivate();
    OpenFile file(folder / FILE_NAME, O_RDWR | O_CREAT);
    file.keepPrivate();
    if (!file.tryLock())
        throw FolderTaken("Another copy of Tormalo is playing with the saves in " + folder.string() +
                          ". Close it first, or start this one with a folder of its own: --data-dir FOLDER");
    descriptor_ = file.release();
}

FolderClaim::~FolderClaim() {
    ::close(descriptor_);
}

void replaceFile(const fs::path& path, std::string_view bytes) {
    refuseLink(path);
    const fs::path draft = path.string() + ".new";
    fs::remove(draft);
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
    file.write(bytes);
    file.waitForDisk();
    moveFile(draft, path);
}

void moveFile(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
    OpenFile(to.parent_path(), O_RDONLY | O_DIRECTORY).waitForDisk();
}

void keepPrivate(const fs::path& path) {
    // SQLite would write its journals through a link as well.
    for (const char* journal : {"-journal", "-wal"})
        refuseLink(path.string() + journal);
    OpenFile(path, O_RDONLY | O_CREAT).keepPrivate();
}

void appendToFile(const fs::path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.keepPrivate();
    file.write(bytes);
}

std::string readUserFile(const fs::path& path, std::size_t size) {
    const OpenFile file(path, O_RDONLY);
    file.keepPrivate();
    return file.readEnd(size);
}

void refuseLink(const fs::path& path) {
    if (fs::is_symlink(fs::symlink_status(path)))
        throw linkError(path);
}

} // namespace tormalo
