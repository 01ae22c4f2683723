#pragma once
/// What the store's kill tests write: versions of a few entries, in turn, each several pages long so that half a write
/// would show.

#include <string>

namespace tormalo::storeVersions {

inline constexpr int KEYS = 3;

inline std::string keyOf(int version) {
    return std::to_string(version % KEYS);
}

inline std::string valueOf(int version) {
    return std::string(9000 + version % 7 * 1000, static_cast<char>('a' + version % 26)) + std::to_string(version);
}

} // namespace tormalo::storeVersions
