#pragma once
/// The constants of AMF3 that the reader and the writer share.

#include <cstdint>

namespace tormalo::amf {

/// The byte that begins a value.
enum class Marker : std::uint8_t {
    UNDEFINED,
    NULL_VALUE,
    FALSE_VALUE,
    TRUE_VALUE,
    INTEGER,
    DOUBLE,
    STRING,
    XML_DOCUMENT,
    DATE,
    ARRAY,
    OBJECT,
    XML,
    BYTE_ARRAY,
    INT_VECTOR,
    UINT_VECTOR,
    DOUBLE_VECTOR,
    OBJECT_VECTOR,
    DICTIONARY,
};

/// An integer is a 29-bit two's complement.
inline constexpr std::int32_t MAX_INTEGER = (1 << 28) - 1;
inline constexpr std::int32_t MIN_INTEGER = -(1 << 28);
inline constexpr std::int32_t INTEGER_SPAN = 1 << 29;

/// A header with this bit is followed by the thing itself; one without it refers to an earlier one.
inline constexpr std::uint32_t INLINE = 1;

/// The further bits of an object's header. Above them stands the number of sealed members.
inline constexpr std::uint32_t INLINE_TRAITS = 2;
inline constexpr std::uint32_t EXTERNALIZABLE = 4;
inline constexpr std::uint32_t DYNAMIC = 8;
inline constexpr int TRAITS_REFERENCE_SHIFT = 2;
inline constexpr int MEMBER_COUNT_SHIFT = 4;

} // namespace tormalo::amf
