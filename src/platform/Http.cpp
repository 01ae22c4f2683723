/*
 * Decides which addresses may be requested, escapes text for them and looks up answer headers. The
 * address check works on views into the caller's string: it cuts out the host, then lets plain
 * http through for loopback hosts alone.
 */
#include "platform/Http.h"

#include <fmt/core.h>

#include <algorithm>

namespace tormalo {

// Lowers just the name asked for, so stored names must already be in lower case. The first match
// wins.
std::optional<std::string> HttpAnswer::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (std::ranges::equal(key, name,
                               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return value;
    return std::nullopt;
}

namespace {

std::string_view hostOf(std::string_view rest) {
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos)
        rest.remove_prefix(at + 1);
    if (rest.starts_with('['))
        return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    // Any of 127.0.0.0/8, written as four numbers.
    if (!host.starts_with("127."))
        return false;
    int dots = 0;
    for (const char character : host) {
        if (character == '.')
            ++dots;
        else if (character < '0' || character > '9')
            return false;
    }
    // A short form such as "127.1" has one dot and is refused.
    return dots == 3;
}

} // namespace

bool isReachableAddress(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char character) { return character <= ' ' || character == 0x7f; }))
        return false;
    if (url.starts_with("https://"))
        return !hostOf(url.substr(8)).empty();
    if (url.starts_with("http://"))
        return isLoopbackHost(hostOf(url.substr(7)));
    return false;
}

std::string encodeUriComponent(std::string_view text) {
    std::string encoded;
    // Unsigned, because isalnum is undefined for negative values. A space becomes "%20".
    for (const unsigned char character : text) {
        if (std::isalnum(character) || character == '-' || character == '.' || character == '_' || character == '~')
            encoded += static_cast<char>(character);
        else
            encoded += fmt::format("%{:02X}", character);
    }
    return encoded;
}

} // namespace tormalo
