/*
 * Decodes one AMF3 value by recursive descent and copies no text: strings in the result point into
 * the input, which must outlive it. Anything larger becomes a `Compound` in the document's deque,
 * and values refer to it by address. Texts, traits and compounds are numbered in the order they
 * are met, and later references are indices into these tables, so an entry added too early, too
 * late or not at all would shift all that follow. Lengths pass `checkedCount`, and faults leave
 * through `fail`.
 */
#include "framework/amf/Reader.h"

#include "framework/amf/Codec.h"
#include "framework/amf/Format.h"

#include <fmt/core.h>

#include <bit>

namespace tormalo::amf {
namespace {

/// The deepest of our own objects nests seven values.
constexpr int MAX_DEPTH = 64;

/// Lists grow with each item read and are never sized by what a header claims, so a false length allocates nothing.
class Reader {
public:
    Reader(std::string_view bytes, std::deque<Compound>& compounds) : bytes_(bytes), compounds_(compounds) {}

    Value readValue() {
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::UNDEFINED:
        case Marker::NULL_VALUE: return {};
        case Marker::FALSE_VALUE: return false;
        case Marker::TRUE_VALUE: return true;
        // A double holds any 29-bit integer exactly, so both kinds of number can share one type.
        case Marker::INTEGER: return static_cast<double>(readInteger());
        case Marker::DOUBLE: return readDouble();
        case Marker::STRING: return readText();
        default: return readCompound(marker);
        }
    }

private:
    struct Traits {
        std::string_view alias;
        std::vector<std::string_view> memberNames;
        bool isDynamic;
    };

    const Compound* readCompound(Marker marker) {
        if (marker > Marker::DICTIONARY)
            fail("an unknown marker");
        const std::uint32_t header = readU29();
        // An even header is a reference: 6 stands for compound 3, counted from 0.
        if (!(header & INLINE))
            return &lookUp(compounds_, header >> 1);
        // Bounds the recursion, so that deeply nested input ends in an `Error` and not in an
        // exhausted stack.
        if (++depth_ > MAX_DEPTH)
            fail("nested too deeply");
        // Added before its content is read, because the content takes the next numbers and may
        // refer back to this compound. Growing a deque at its end leaves the reference valid.
        Compound& compound = compounds_.emplace_back();
        switch (marker) {
        case Marker::OBJECT: readObject(compound, readTraits(header)); break;
        case Marker::DICTIONARY: readDictionary(compound, checkedCount(header >> 1)); break;
        // Skipped content must still be consumed, or the next value would be read from the wrong
        // byte.
        case Marker::DATE: readDouble(); break;
        case Marker::XML_DOCUMENT:
        case Marker::XML:
        case Marker::BYTE_ARRAY: take(header >> 1); break;
        default: readList(compound, marker, checkedCount(header >> 1));
        }
        --depth_;
        return &compound;
    }

    // A header of 0x23 brings its own traits, not dynamic, with 0x23 >> 4 = 2 members; a header of
    // 5 refers to traits 5 >> 2 = 1.
    const Traits& readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS))
            return lookUp(traits_, header >> TRAITS_REFERENCE_SHIFT);
        // Tested only after the reference case, where this bit is part of the index.
        if (header & EXTERNALIZABLE)
            fail("an object that only its own class can read");
        Traits traits{.alias = readText(), .isDynamic = (header & DYNAMIC) != 0};
        for (std::size_t left = checkedCount(header >> MEMBER_COUNT_SHIFT); left > 0; --left)
            traits.memberNames.push_back(readText());
        return traits_.emplace_back(std::move(traits));
    }

    void readObject(Compound& object, const Traits& traits) {
        object.kind = Compound::Kind::OBJECT;
        object.alias = traits.alias;
        for (const std::string_view name : traits.memberNames)
            object.entries.push_back({name, readValue()});
        if (traits.isDynamic)
            readNamedEntries(object);
    }

    void readNamedEntries(Compound& compound) {
        // An empty name ends the entries.
        for (std::string_view name = readText(); !name.empty(); name = readText())
            compound.entries.push_back({name, readValue()});
    }

    void readDictionary(Compound& dictionary, std::size_t size) {
        dictionary.kind = Compound::Kind::DICTIONARY;
        readByte(); // Whether the keys are weak.
        // Braces evaluate from left to right, so the key is read before its value.
        while (dictionary.entries.size() < size)
            dictionary.entries.push_back({.key = readValue(), .value = readValue()});
    }

    void readList(Compound& list, Marker marker, std::size_t size) {
        list.kind = Compound::Kind::LIST;
        if (marker == Marker::ARRAY)
            readNamedEntries(list);
        else
            readByte(); // Whether the length is fixed.
        if (marker == Marker::OBJECT_VECTOR)
            list.alias = readText();
        while (list.items.size() < size)
            list.items.push_back(readItem(marker));
    }

    Value readItem(Marker list) {
        switch (list) {
        // The signed cast turns 0xFFFFFFFF into -1, while the unsigned vector keeps 4294967295.
        case Marker::INT_VECTOR: return static_cast<double>(static_cast<std::int32_t>(readBigEndian(4)));
        case Marker::UINT_VECTOR: return static_cast<double>(readBigEndian(4));
        case Marker::DOUBLE_VECTOR: return readDouble();
        default: return readValue();
        }
    }

    std::string_view readText() {
        const std::uint32_t header = readU29();
        if (!(header & INLINE))
            return lookUp(texts_, header >> 1);
        const std::string_view text = take(header >> 1);
        // Empty texts get no number, just as in `Writer::putText`.
        if (!text.empty())
            texts_.push_back(text);
        return text;
    }

    std::int32_t readInteger() {
        const auto bits = static_cast<std::int32_t>(readU29());
        // 536870911 lies above `MAX_INTEGER` and becomes 536870911 - 536870912 = -1.
        return bits > MAX_INTEGER ? bits - INTEGER_SPAN : bits;
    }

    // The bytes 0x81 0x00 give 1 << 7 | 0 = 128. A fourth byte has no continuation bit and adds
    // all eight of its bits, 29 in total.
    std::uint32_t readU29() {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = readByte();
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        return value << 8 | readByte();
    }

    double readDouble() { return std::bit_cast<double>(readBigEndian(8)); }

    std::uint64_t readBigEndian(std::size_t size) {
        std::uint64_t value = 0;
        for (const char byte : take(size))
            value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    std::uint8_t readByte() { return take(1).front(); }

    std::string_view take(std::size_t size) {
        const std::string_view taken = bytes_.substr(position_, checkedCount(size));
        position_ += size;
        return taken;
    }

    /// Whatever is counted takes at least a byte apiece.
    std::size_t checkedCount(std::size_t count) const {
        // Compares with what is left instead of adding to the position, which a huge count could
        // overflow. The position never passes the end, so the subtraction cannot wrap.
        if (count > bytes_.size() - position_)
            fail("it ends too early");
        return count;
    }

    template <class Table>
    typename Table::const_reference lookUp(const Table& table, std::size_t index) const {
        if (index >= table.size())
            fail("a reference to nothing");
        return table[index];
    }

    [[noreturn]] void fail(std::string_view fault) const {
        throw Error(fmt::format("bad AMF3 at byte {}: {}", position_, fault));
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    int depth_ = 0;
    std::vector<std::string_view> texts_;
    // Deques, because an entry stays in use while further ones are added.
    std::deque<Traits> traits_;
    std::deque<Compound>& compounds_;
};

} // namespace

// `compounds_` must stay declared before `root_`, since members are built in that order and the
// reader fills the deque while `root_` is initialised.
Document::Document(std::string_view bytes) : root_(Reader(bytes, compounds_).readValue()) {}

} // namespace tormalo::amf
