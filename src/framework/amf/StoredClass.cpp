/*
 * Checks decoded values against what a field expects. Null counts as absent, and a wrong kind
 * throws with the name of the field last entered. Texts, items and entries are charged to one
 * budget per decoder.
 */
#include "framework/amf/StoredClass.h"

#include "framework/util/Strings.h"

#include <fmt/core.h>

#include <cmath>

namespace tormalo::amf {

bool Decoder::read(const Value& value, std::string& target) {
    std::string_view text;
    if (!readPlain(value, text, "a text"))
        return false;
    // Charged before the copy, so that an excessive text is never allocated.
    spend(text.size());
    target = text;
    return true;
}

std::optional<std::int64_t> Decoder::wholeNumber(const Value& value, double lowest, double highest) const {
    // Enough for the longest 32-bit integer, -2147483648; a longer text is rejected as not being a
    // number.
    constexpr std::size_t MAX_DIGITS = 11;
    double number = 0;
    // Some writers turn the integer keys of a dictionary into texts.
    if (const auto* text = std::get_if<std::string_view>(&value); text && text->size() <= MAX_DIGITS)
        number = parseNumber<double>(*text).value_or(NAN);
    else if (!readPlain(value, number, "a number"))
        return std::nullopt;
    // A text that does not parse has become NaN, which equals nothing, itself included, and so
    // fails the first test.
    if (number != std::trunc(number) || number < lowest || number > highest)
        reject(fmt::format("a whole number from {} to {}", lowest, highest));
    return static_cast<std::int64_t>(number);
}

const Compound* Decoder::open(const Value& value, Compound::Kind kind, std::string_view expected) {
    const Compound* compound = nullptr;
    if (!readPlain(value, compound, expected))
        return nullptr;
    if (compound->kind != kind)
        reject(expected);
    spend(compound->items.size() + compound->entries.size());
    return compound;
}

// Unlike `open`, this answers any mismatch with null and not with an error, so the field keeps its
// default.
const Compound* Decoder::openObject(const Value& value, std::string_view alias) {
    const auto* compound = std::get_if<const Compound*>(&value);
    if (!compound || (*compound)->kind != Compound::Kind::OBJECT || (*compound)->alias != alias)
        return nullptr;
    spend((*compound)->entries.size());
    return *compound;
}

void Decoder::spend(std::size_t amount) {
    spent_ += amount;
    if (spent_ > MAX_EXPANSION)
        throw Error("bad AMF3: it stands for far more than a save can hold");
}

void Decoder::reject(std::string_view expected) const {
    throw Error(fmt::format("bad AMF3 in the member \"{}\": expected {}", field_, expected));
}

} // namespace tormalo::amf
