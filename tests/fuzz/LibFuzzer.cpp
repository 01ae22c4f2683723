/// The entry of a libFuzzer build of one target, which FUZZ_TARGET names. Its seeds are its first inputs.

#include "fuzz/Fuzz.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

/// Where a fault's explanation goes, beside libFuzzer's own report.
int reports = STDERR_FILENO;

const tormalo::fuzz::Target& target() {
    static const tormalo::fuzz::Target* const found = tormalo::fuzz::findTarget(FUZZ_TARGET);
    if (!found)
        std::abort();
    return *found;
}

} // namespace

/// The target's tokens in libFuzzer's dictionary format.
std::string dictionary() {
    std::string text;
    for (const std::string& token : target().tokens) {
        text += '"';
        for (const unsigned char letter : token)
            text += letter == '"' || letter == '\\' || letter < 0x20 || letter > 0x7E ? fmt::format("\\x{:02X}", letter)
                                                                                      : std::string(1, letter);
        text += "\"\n";
    }
    return text;
}

/// An empty corpus folder on the command line is given the target's seeds, and the target's tokens become the
/// dictionary.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Run with -close_fd_mask=2, libFuzzer takes standard error from the readers' log after this.
    reports = dup(STDERR_FILENO);
    static const std::filesystem::path words =
        std::filesystem::temp_directory_path() / fmt::format("tormalo-fuzz-{}-{}.dict", target().name, getpid());
    std::ofstream(words) << dictionary();
    std::atexit([] { std::filesystem::remove(words); });
    static std::vector<char*> arguments(*argv, *argv + *argc);
    static std::string option = "-dict=" + words.string();
    arguments.push_back(option.data());
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    for (int index = 1; index < *argc; ++index) {
        const std::filesystem::path folder = (*argv)[index];
        if (!std::filesystem::is_directory(folder) || !std::filesystem::is_empty(folder))
            continue;
        int number = 0;
        for (const std::string& seed : target().seeds())
            std::ofstream(folder / fmt::format("seed-{}", number++), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target().read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const tormalo::fuzz::FuzzFault& fault) {
        dprintf(reports, "%s: %s\n", std::string(target().name).c_str(), fault.what());
        // libFuzzer reports the abort as a crash, with the input.
        std::abort();
    }
    return 0;
}
