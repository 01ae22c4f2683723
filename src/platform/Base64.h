#pragma once
/// Standard Base64, with padding.

#include <optional>
#include <string>
#include <string_view>

namespace tormalo {

std::string encodeBase64(std::string_view bytes);

/// Passes over white space. None when the text is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace tormalo
