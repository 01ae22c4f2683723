/*
 * Appends AMF3 to one byte string. The `begin` methods write only a header, after which the caller
 * must write exactly the announced values in order. Texts and traits are written out once and then
 * referred to by number, counted from 0 as the reader does.
 */
#include "framework/amf/Writer.h"

#include "framework/amf/Codec.h"

#include <bit>

namespace tormalo::amf {

void Writer::writeNull() {
    put(Marker::NULL_VALUE);
}

void Writer::writeBoolean(bool value) {
    put(value ? Marker::TRUE_VALUE : Marker::FALSE_VALUE);
}

void Writer::writeInteger(std::int64_t value) {
    // 268435455 is the last to go out as an integer; 268435456 becomes a double.
    if (value < MIN_INTEGER || value > MAX_INTEGER)
        return writeDouble(static_cast<double>(value));
    put(Marker::INTEGER);
    putU29(value < 0 ? value + INTEGER_SPAN : value);
}

void Writer::writeDouble(double value) {
    put(Marker::DOUBLE);
    for (int shift = 56; shift >= 0; shift -= 8)
        putByte(std::bit_cast<std::uint64_t>(value) >> shift);
}

void Writer::writeString(std::string_view text) {
    put(Marker::STRING);
    putText(text);
}

void Writer::beginArray(std::size_t size) {
    put(Marker::ARRAY);
    putSize(size);
    putText(""); // No named entries.
}

void Writer::beginVector(std::string_view itemAlias, std::size_t size) {
    put(Marker::OBJECT_VECTOR);
    putSize(size);
    putByte(0); // The length is not fixed.
    putText(itemAlias);
}

void Writer::beginDictionary(std::size_t size) {
    put(Marker::DICTIONARY);
    putSize(size);
    putByte(0); // The keys are not weak.
}

void Writer::beginObject(std::string_view alias, std::span<const std::string_view> memberNames) {
    put(Marker::OBJECT);
    // Traits are looked up by alias alone, so an alias must always come with the same member names
    // in the same order. Traits 1 are referred to by 1 << 2 | 1 = 5.
    if (const auto [known, isNew] = traits_.try_emplace(alias, traits_.size()); !isNew)
        return putU29(known->second << TRAITS_REFERENCE_SHIFT | INLINE);
    putU29(memberNames.size() << MEMBER_COUNT_SHIFT | INLINE_TRAITS | INLINE);
    putText(alias);
    for (const std::string_view name : memberNames)
        putText(name);
}

void Writer::put(Marker marker) {
    bytes_ += static_cast<char>(marker);
}

void Writer::putByte(std::uint64_t lowBits) {
    bytes_ += static_cast<char>(lowBits);
}

void Writer::putU29(std::size_t value) {
    if (value >= INTEGER_SPAN)
        throw Error("too long for AMF3");
    // Each byte carries seven bits and says whether another follows, but a fourth carries eight.
    const bool needsFourBytes = value >= 1 << 21;
    const int lastBits = needsFourBytes ? 8 : 7;
    // Leading groups of zeros are left out, so 128 becomes 0x81 0x00. With four bytes they must
    // stay, because the reader takes eight bits only from a fourth byte.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
        if (needsFourBytes || value >> shift != 0)
            putByte(value >> shift | 0x80);
    putByte(value & ((1U << lastBits) - 1));
}

void Writer::putSize(std::size_t size) {
    putU29(size << 1 | INLINE);
}

void Writer::putText(std::string_view text) {
    // An empty text is written inline each time and takes no number, or later references would
    // miss their texts.
    if (!text.empty())
        if (const auto [known, isNew] = texts_.try_emplace(text, texts_.size()); !isNew)
            return putU29(known->second << 1);
    putSize(text.size());
    bytes_ += text;
}

} // namespace tormalo::amf
