#pragma once
/// The MD5 digest, for names that are made from ids. It is no protection of anything.

#include <string>
#include <string_view>

namespace tormalo {

/// In lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

} // namespace tormalo
