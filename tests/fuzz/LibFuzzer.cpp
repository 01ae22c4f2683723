/// The entry of a libFuzzer build of one target, which FUZZ_TARGET names. Its seeds are its first inputs.

#include "fuzz/Fuzz.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const tormalo::fuzz::Target& target() {
    static const tormalo::fuzz::Target* const found = tormalo::fuzz::findTarget(FUZZ_TARGET);
    if (!found)
        std::abort();
    return *found;
}

} // namespace

/// An empty corpus folder on the command line is given the target's seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    spdlog::set_level(spdlog::level::off);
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
    // A fault escapes as an exception, which libFuzzer reports as a crash with the input.
    target().read(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
