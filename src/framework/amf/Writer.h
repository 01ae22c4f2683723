#pragma once
/// Writes one AMF3 value, front to back.

#include "framework/amf/Format.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tormalo::amf {

/// Each `begin` is to be followed by as many values as it announced; a dictionary takes a key and a value per entry.
/// Texts and traits are written once and referred to afterwards, so the texts given must outlive the writer.
class Writer {
public:
    void writeNull();
    void writeBoolean(bool value);
    /// Becomes a double when it needs more than 29 bits.
    void writeInteger(std::int64_t value);
    void writeDouble(double value);
    void writeString(std::string_view text);

    void beginArray(std::size_t size);
    void beginVector(std::string_view itemAlias, std::size_t size);
    void beginDictionary(std::size_t size);
    void beginObject(std::string_view alias, std::span<const std::string_view> memberNames);

    const std::string& bytes() const { return bytes_; }

private:
    using ReferenceTable = std::map<std::string_view, std::size_t>;

    void put(Marker marker);
    void putByte(std::uint64_t lowBits);
    void putU29(std::size_t value);
    void putSize(std::size_t size);
    void putText(std::string_view text);

    std::string bytes_;
    ReferenceTable texts_;
    ReferenceTable traits_;
};

} // namespace tormalo::amf
