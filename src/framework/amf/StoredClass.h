#pragma once
/// Declares how a plain struct is stored, once for both writing and reading.
///
///     template <>
///     constexpr auto amf::STORED<Goal> = amf::storedAs("game.Goal", Field{"minute", &Goal::minute});
///     template struct amf::Codec<Goal>; // If it is also stored on its own.
///
/// A field is a `bool`, an integer, a `double`, a string, a class declared before, or an optional, vector or map of
/// those. A member that is missing, null or an object of another class leaves its field at the default; unknown members
/// are passed over.

#include "framework/amf/Codec.h"
#include "framework/amf/Reader.h"
#include "framework/amf/Writer.h"

#include <array>
#include <concepts>
#include <limits>
#include <tuple>

namespace tormalo::amf {

template <class Class, class Type>
struct Field {
    std::string_view name;
    Type Class::*member;
};

template <class Class, class Type>
Field(const char*, Type Class::*) -> Field<Class, Type>;

template <class... Fields>
struct StoredForm {
    std::string_view alias;
    std::array<std::string_view, sizeof...(Fields)> names;
    std::tuple<Fields...> fields;

    template <class Visit>
    void forEachField(Visit visit) const {
        std::apply([&](const auto&... field) { (visit(field), ...); }, fields);
    }
};

template <class... Fields>
constexpr StoredForm<Fields...> storedAs(std::string_view alias, Fields... fields) {
    return {alias, {fields.name...}, {fields...}};
}

template <class T>
constexpr auto STORED = nullptr;

template <class T>
concept StoredClass = requires {
    STORED<T>.alias;
};

/// Writes typed values.
class Encoder {
public:
    void write(bool value) { writer_.writeBoolean(value); }
    void write(double value) { writer_.writeDouble(value); }
    void write(std::integral auto value) { writer_.writeInteger(value); }
    void write(const std::string& text) { writer_.writeString(text); }

    template <class T>
    void write(const std::optional<T>& value) {
        if (value)
            write(*value);
        else
            writer_.writeNull();
    }

    /// Objects make a vector of their class, anything else an array.
    template <class T>
    void write(const std::vector<T>& items) {
        if constexpr (StoredClass<T>)
            writer_.beginVector(STORED<T>.alias, items.size());
        else
            writer_.beginArray(items.size());
        for (const T& item : items)
            write(item);
    }

    template <class Key, class T, class Order>
    void write(const std::map<Key, T, Order>& dictionary) {
        writer_.beginDictionary(dictionary.size());
        for (const auto& [key, value] : dictionary) {
            write(key);
            write(value);
        }
    }

    template <StoredClass T>
    void write(const T& object) {
        writer_.beginObject(STORED<T>.alias, STORED<T>.names);
        STORED<T>.forEachField([&](const auto& field) { write(object.*field.member); });
    }

    const std::string& bytes() const { return writer_.bytes(); }

private:
    Writer writer_;
};

/// Fills typed values from a document. Each `read` says whether the value held anything for its target.
class Decoder {
public:
    bool read(const Value& value, bool& target) { return readPlain<bool>(value, target, "a Boolean"); }
    bool read(const Value& value, double& target) { return readPlain<double>(value, target, "a number"); }
    bool read(const Value& value, std::string& target);

    template <std::integral T>
    bool read(const Value& value, T& target) {
        const auto number = wholeNumber(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        target = static_cast<T>(number.value_or(target));
        return number.has_value();
    }

    template <class T>
    bool read(const Value& value, std::optional<T>& target) {
        if (!read(value, target.emplace()))
            target.reset();
        return target.has_value();
    }

    template <class T>
    bool read(const Value& value, std::vector<T>& target) {
        const Compound* list = open(value, Compound::Kind::LIST, "a list");
        if (!list)
            return false;
        target.clear();
        for (const Value& item : list->items)
            read(item, target.emplace_back());
        return true;
    }

    template <class Key, class T, class Order>
    bool read(const Value& value, std::map<Key, T, Order>& target) {
        const Compound* dictionary = open(value, Compound::Kind::DICTIONARY, "a dictionary");
        if (!dictionary)
            return false;
        target.clear();
        for (const Compound::Entry& entry : dictionary->entries)
            if (Key key{}; read(entry.key, key))
                read(entry.value, target[key]);
        return true;
    }

    template <StoredClass T>
    bool read(const Value& value, T& target) {
        const Compound* object = openObject(value, STORED<T>.alias);
        if (!object)
            return false;
        for (const Compound::Entry& member : object->entries)
            STORED<T>.forEachField([&](const auto& field) {
                if (std::get<std::string_view>(member.key) != field.name)
                    return;
                field_ = field.name;
                read(member.value, target.*field.member);
            });
        return true;
    }

private:
    /// A few references can stand for any number of copies. No save comes near this many items and letters.
    static constexpr std::size_t MAX_EXPANSION = 200'000;

    template <class Plain>
    bool readPlain(const Value& value, Plain& target, std::string_view expected) const {
        if (std::holds_alternative<std::monostate>(value))
            return false;
        if (!std::holds_alternative<Plain>(value))
            reject(expected);
        target = std::get<Plain>(value);
        return true;
    }

    std::optional<std::int64_t> wholeNumber(const Value& value, double lowest, double highest) const;
    const Compound* open(const Value& value, Compound::Kind kind, std::string_view expected);
    const Compound* openObject(const Value& value, std::string_view alias);
    void spend(std::size_t amount);
    [[noreturn]] void reject(std::string_view expected) const;

    std::string_view field_;
    std::size_t spent_ = 0;
};

template <class T>
std::string Codec<T>::encode(const T& object) {
    Encoder encoder;
    encoder.write(object);
    return encoder.bytes();
}

template <class T>
std::optional<T> Codec<T>::decode(std::string_view bytes) {
    std::optional<T> object;
    Decoder().read(Document(bytes).root(), object);
    return object;
}

} // namespace tormalo::amf
