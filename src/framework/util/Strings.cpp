/*
 * Works on texts byte by byte: trimming, splitting, ASCII case, UTF-8 decoding and hex. Trimming
 * and splitting return views into the caller's text, which must outlive them; the others build new
 * strings. Only malformed hex throws, while malformed UTF-8 is replaced.
 */
#include "framework/util/Strings.h"

#include <fmt/core.h>

#include <bit>
#include <stdexcept>

namespace tormalo {
namespace {

// Bytes of multi-byte UTF-8 characters lie outside both letter ranges, so they pass through
// unchanged.
std::string withLettersMoved(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= from && letter <= from + ('z' - 'a'))
            letter = static_cast<char>(letter - from + to);
    return result;
}

} // namespace

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string lowerCased(std::string_view text) {
    return withLettersMoved(text, 'A', 'a');
}

std::string upperCased(std::string_view text) {
    return withLettersMoved(text, 'a', 'A');
}

std::u32string codePointsOf(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence's length: 0 for ASCII, 1 for a stray continuation
        // byte. For E2 82 AC it is 3, the mask leaves 2, and the two following bytes make it 130
        // and then 0x20AC.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7FU >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, which is then read as a lead of
        // its own.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6U | (text[i++] & 0x3F);
        const bool wellFormed = length == 0 || (length >= 2 && length <= 4 && read == length);
        codes.push_back(wellFormed ? code : U'\uFFFD');
    }
    return codes;
}

std::string toHex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes)
        digits += fmt::format("{:02x}", byte);
    return digits;
}

std::string fromHex(std::string_view digits) {
    std::string bytes;
    for (digits = trimmed(digits); !digits.empty(); digits = trimmed(digits.substr(2))) {
        const std::string_view pair = digits.substr(0, 2);
        unsigned char byte = 0;
        // A lone last digit stops after one character and throws here, so `substr(2)` is never
        // reached with fewer than two characters.
        if (std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16).ptr - pair.data() != 2)
            throw std::invalid_argument(fmt::format("\"{}\" is not a byte in hex", pair));
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace tormalo
