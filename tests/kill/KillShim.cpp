/// Loaded before a program, ends it at its N-th write, sync, rename, truncation or removal of a file, as a power cut
/// would: a write is cut off halfway. N is TORMALO_KILL_AT; without it, nothing happens.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

// Read once, when the library is initialised. A missing or non-numeric value gives 0, which
// isDue() never counts down.
long countdown = [] {
    const char* at = std::getenv("TORMALO_KILL_AT");
    return at ? std::atol(at) : 0L;
}();

// RTLD_NEXT finds the definition after this library's own, so a wrapper does not call itself. The
// unnamed parameter only lets the type be deduced.
template <class Function>
Function* next(Function*, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Pipes and terminals are the program's reports and log, not its files.
bool isFile(int descriptor) {
    // A descriptor that fstat rejects counts as no file, and the real call then reports the error.
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Each call uses up one operation. From 2, the first call leaves 1 and the second reaches 0 and is
// due.
bool isDue() {
    return countdown > 0 && --countdown == 0;
}

// SIGKILL cannot be caught, so no handler, destructor or buffer flush runs.
[[noreturn]] void die() {
    kill(getpid(), SIGKILL);
    _exit(1);
}

} // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    static const auto real = next(&::write, "write");
    // The order matters: writes to anything but a regular file must not use up the count.
    if (isFile(descriptor) && isDue()) {
        // The first half, rounded down, reaches the file before the end: 4096 bytes leave 2048.
        real(descriptor, bytes, size / 2);
        die();
    }
    return real(descriptor, bytes, size);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    static const auto real = next(&::pwrite, "pwrite");
    if (isFile(descriptor) && isDue()) {
        real(descriptor, bytes, size / 2, offset);
        die();
    }
    return real(descriptor, bytes, size, offset);
}

// The 64-bit names are symbols of their own, so they need their own wrappers, but they share the
// one count.
ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
    static const auto real = next(&::pwrite64, "pwrite64");
    if (isFile(descriptor) && isDue()) {
        real(descriptor, bytes, size / 2, offset);
        die();
    }
    return real(descriptor, bytes, size, offset);
}

// Ends before the sync is done, so what was written has no promise of being on disk.
int fsync(int descriptor) {
    static const auto real = next(&::fsync, "fsync");
    if (isDue())
        die();
    return real(descriptor);
}

int fdatasync(int descriptor) {
    static const auto real = next(&::fdatasync, "fdatasync");
    if (isDue())
        die();
    return real(descriptor);
}

int ftruncate(int descriptor, off_t length) {
    static const auto real = next(&::ftruncate, "ftruncate");
    if (isDue())
        die();
    return real(descriptor, length);
}

int ftruncate64(int descriptor, off64_t length) {
    static const auto real = next(&::ftruncate64, "ftruncate64");
    if (isDue())
        die();
    return real(descriptor, length);
}

// Ends with the old name still in place.
int rename(const char* from, const char* to) {
    static const auto real = next(&::rename, "rename");
    if (isDue())
        die();
    return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static const auto real = next(&::renameat, "renameat");
    if (isDue())
        die();
    return real(fromFolder, from, toFolder, to);
}

int unlink(const char* path) {
    static const auto real = next(&::unlink, "unlink");
    if (isDue())
        die();
    return real(path);
}

// Counts folders too, when the flags ask for their removal.
int unlinkat(int folder, const char* path, int flags) {
    static const auto real = next(&::unlinkat, "unlinkat");
    if (isDue())
        die();
    return real(folder, path, flags);
}

} // extern "C"
