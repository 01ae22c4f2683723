#pragma once
/// Small things to do with texts. All texts are UTF-8.

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tormalo {

/// A map that is searched by `string_view` without making a string.
template <class Value>
using StringMap = std::map<std::string, Value, std::less<>>;

std::string_view trimmed(std::string_view text);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);

/// These two change ASCII letters only: they are for names and codes, not for what players read.
std::string lowerCased(std::string_view text);
std::string upperCased(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string codePointsOf(std::string_view text);

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

/// Takes either case, and blanks between bytes. Throws on anything else.
std::string fromHex(std::string_view digits);

/// None unless the whole text is one number that fits the type.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace tormalo
