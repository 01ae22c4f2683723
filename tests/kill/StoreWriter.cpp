/// Writes versions into a sealed store, one after the other, and reports on standard output each that has returned.
///
/// usage: tormalo-store-writer FOLDER FIRST_VERSION COUNT

#include "kill/StoreVersions.h"
#include "platform/SealedStore.h"

#include <unistd.h>

#include <string>

int main(int argc, char** argv) {
    using namespace tormalo;
    if (argc != 4)
        return 2;
    const int first = std::stoi(argv[2]);
    const int count = std::stoi(argv[3]);
    SealedStore store(argv[1]);
    for (int version = first; version < first + count; ++version) {
        if (!store.write(storeVersions::keyOf(version), storeVersions::valueOf(version)))
            return 1;
        const std::string report = std::to_string(version) + "\n";
        if (::write(STDOUT_FILENO, report.data(), report.size()) != static_cast<ssize_t>(report.size()))
            return 1;
    }
    return 0;
}
