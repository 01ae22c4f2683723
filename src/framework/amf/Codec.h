#pragma once
/// Objects to AMF3 bytes and back. This is all that those who save and load need to include.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tormalo::amf {

/// The bytes are not AMF3, or a member holds something that its field cannot.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The encoding of null.
inline constexpr std::string_view NULL_BYTES = "\x01";

/// Compiled once for each class that is stored on its own, where its form is declared: see StoredClass.h.
template <class T>
struct Codec {
    static std::string encode(const T& object);

    /// None when the bytes hold null or anything else but a T. They may come from anywhere: a fault throws `Error`.
    static std::optional<T> decode(std::string_view bytes);
};

} // namespace tormalo::amf
