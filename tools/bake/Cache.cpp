/*
 * Keeps the results of slow work on disk, one file for each recipe. fetch returns a readable entry
 * and renews its time, or else calls make, stores the result and returns it; if make throws,
 * nothing is stored. dropUnused goes by that same time, so an entry's age counts from its last
 * use.
 */
#include "bake/Cache.h"

#include <fmt/format.h>
#include <md5.h>

#include <chrono>
#include <fstream>
#include <optional>

namespace tormalo::bake {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::weeks shelfLife{2};

/// An entry is the number of its files, then for each a line with its size and name, and its bytes.
std::string toEntry(const Bundle& files) {
    std::string entry = fmt::format("{}\n", files.size());
    for (const auto& [name, bytes] : files)
        entry.append(fmt::format("{} {}\n", bytes.size(), name)).append(bytes);
    return entry;
}

/// Nothing if the entry is missing or cut short.
std::optional<Bundle> readEntry(const Path& entry) {
    std::ifstream in(entry, std::ios::binary);
    std::size_t count = 0;
    in >> count;
    Bundle files;
    // After the size, ignore skips one space and the rest of the line is the name, which may hold
    // spaces itself. A short read sets the stream's fail state, which ends the loop and makes the
    // result empty.
    for (std::size_t size = 0; files.size() < count && in >> size;) {
        std::string name;
        std::getline(in.ignore(), name);
        std::string& bytes = files[name];
        bytes.resize(size);
        in.read(bytes.data(), std::ssize(bytes));
    }
    return in ? std::optional(std::move(files)) : std::nullopt;
}

} // namespace

std::string digest(std::string_view bytes) {
    char hex[MD5_DIGEST_STRING_LENGTH];
    // MD5Data returns the array it filled, and the string copies it before the array goes.
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), hex);
}

Cache::Cache(Path folder) : folder_(std::move(folder)), baker_(digest(readFile("/proc/self/exe"))) {
    fs::create_directories(folder_);
}

Bundle Cache::fetch(std::string_view recipe, const std::function<Bundle()>& make) const {
    // baker_ is the digest of the running program's own file, so a tool built differently finds
    // none of the old entries.
    const Path entry = folder_ / (digest(baker_ + digest(recipe)) + ".baked");
    if (auto kept = readEntry(entry)) {
        std::error_code droppedMeanwhile;
        fs::last_write_time(entry, fs::file_time_type::clock::now(), droppedMeanwhile);
        return std::move(*kept);
    }
    Bundle made = make();
    writeFile(entry, toEntry(made));
    return made;
}

void Cache::dropUnused() const {
    const auto limit = fs::file_time_type::clock::now() - shelfLife;
    std::error_code droppedMeanwhile;
    // If an entry vanishes meanwhile, last_write_time returns the earliest time and the remove
    // finds nothing, both without a throw.
    for (const Path& entry : filesIn(folder_, ".baked"))
        if (fs::last_write_time(entry, droppedMeanwhile) < limit)
            fs::remove(entry, droppedMeanwhile);
}

} // namespace tormalo::bake
