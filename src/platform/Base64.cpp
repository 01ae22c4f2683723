/*
 * Wraps libsodium's Base64 functions, which write into buffers sized beforehand, and trims the
 * results to their true length.
 */
#include "platform/Base64.h"

#include <sodium.h>

namespace tormalo {

std::string encodeBase64(std::string_view bytes) {
    // The length counts a terminating zero: 3 bytes need 4 characters and so 5 places.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back(); // The terminating zero.
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // Empty text skips the decoder and gives empty bytes, not none.
    if (!text.empty() &&
        sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          " \t\r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace tormalo
