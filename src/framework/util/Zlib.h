#pragma once
/// Packs bytes into zlib streams and unpacks them again.

#include <optional>
#include <string>
#include <string_view>

namespace tormalo {

std::string zlibCompress(std::string_view bytes);

/// None unless it is one whole stream that holds at most `maxSize` bytes; a small stream can hold a great many.
std::optional<std::string> zlibUncompress(std::string_view stream, std::size_t maxSize);

} // namespace tormalo
