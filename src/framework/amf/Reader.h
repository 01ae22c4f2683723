#pragma once
/// Reads any AMF3 value, from bytes that nobody vouches for, into a form that knows no classes.

#include <deque>
#include <string_view>
#include <variant>
#include <vector>

namespace tormalo::amf {

struct Compound;

/// Null (or undefined), a Boolean, a number of either kind, a text, or anything larger.
using Value = std::variant<std::monostate, bool, double, std::string_view, const Compound*>;

/// A value that others can refer to. It may therefore be shared, and may even contain itself.
struct Compound {
    /// Arrays and all vectors are lists. What dates, XML and byte arrays hold is passed over.
    enum class Kind { OBJECT, LIST, DICTIONARY, OTHER };

    struct Entry {
        Value key;
        Value value;
    };

    Kind kind = Kind::OTHER;
    std::string_view alias;
    std::vector<Value> items;
    /// An object's members, a dictionary's pairs or the named part of an array.
    std::vector<Entry> entries;
};

/// The first value in some bytes. It points into them, and takes memory in proportion to their number.
class Document {
public:
    /// Throws `Error`.
    explicit Document(std::string_view bytes);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Value& root() const { return root_; }

private:
    std::deque<Compound> compounds_;
    Value root_;
};

} // namespace tormalo::amf
