#include "platform/UserFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace tormalo {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : path_(path) {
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
        struct stat status {};
        insist([&] { return ::fstat(descriptor_, &status); });
        if (status.st_mode & (S_IRWXG | S_IRWXO))
            insist([&] { return ::fchmod(descriptor_, status.st_mode & S_IRWXU); });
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
            if (errno != EINTR)
                throw std::system_error(errno, std::generic_category(), path_.string());
        }
    }

    fs::path path_;
    int descriptor_ = -1;
};

} // namespace

FolderLock::FolderLock(const fs::path& folder) {
    fs::create_directories(folder);
    OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    file.keepPrivate();
    file.lock();
    descriptor_ = file.release();
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

FolderClaim::FolderClaim(const fs::path& folder) {
    fs::create_directories(folder);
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
    OpenFile(path, O_RDONLY | O_CREAT).keepPrivate();
}

void appendToFile(const fs::path& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).write(bytes);
}

} // namespace tormalo
