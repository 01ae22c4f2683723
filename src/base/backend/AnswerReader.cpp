/*
 * Walks a parsed JSON answer through small readers, each pairing a pointer into the answer with
 * the path that led there. `field`, `items` and `members` make readers for the parts, and the
 * typed reads check the kind before they convert. The optional reads forgive only absence: a value
 * of the wrong kind still throws. Failures meet in `AnswerFault`, whose message is built from the
 * path.
 */
#include "base/backend/AnswerReader.h"

#include <fmt/core.h>

#include <limits>

namespace tormalo {

AnswerReader::AnswerReader(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

// The last argument turns exceptions off, so a broken body gives a discarded value, which `object`
// later reports.
nlohmann::json AnswerReader::parse(std::string_view body) {
    return nlohmann::json::parse(body, nullptr, false);
}

void AnswerReader::fail(std::string_view fault) const {
    throw AnswerFault(fmt::format("{} {}", path_, fault));
}

const nlohmann::json& AnswerReader::object() const {
    // A discarded value is no object either, so it is tested first to get a message of its own.
    if (value_->is_discarded())
        fail("is not JSON");
    if (!value_->is_object())
        fail("must be an object");
    return *value_;
}

bool AnswerReader::has(std::string_view key) const {
    // `object` throws for any other kind, so the iterators compared below belong to an object.
    const auto found = object().find(key);
    return found != value_->end() && !found->is_null();
}

AnswerReader AnswerReader::field(std::string_view key) const {
    auto found = optionalField(key);
    // Names the missing field itself, where `fail` would name only its parent.
    if (!found)
        throw AnswerFault(fmt::format("{}.{} is missing", path_, key));
    return *found;
}

std::optional<AnswerReader> AnswerReader::optionalField(std::string_view key) const {
    const auto found = object().find(key);
    if (found == value_->end() || found->is_null())
        return std::nullopt;
    return AnswerReader(*found, fmt::format("{}.{}", path_, key));
}

std::string AnswerReader::text() const {
    if (!value_->is_string())
        fail("must be a text");
    return value_->get<std::string>();
}

int AnswerReader::integer() const {
    // The parser stores whole numbers without a sign as unsigned and negative ones as signed, so
    // each kind is compared in its own type. 2147483648 fails here and is kept from the signed
    // test below, where a huge unsigned value could wrap to a negative one. 3.0 is stored as a
    // floating number and is refused.
    if (value_->is_number_unsigned() && value_->get<std::uint64_t>() <= std::numeric_limits<int>::max())
        return static_cast<int>(value_->get<std::uint64_t>());
    if (value_->is_number_integer() && !value_->is_number_unsigned() &&
        value_->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
        value_->get<std::int64_t>() <= std::numeric_limits<int>::max())
        return static_cast<int>(value_->get<std::int64_t>());
    fail("must be a whole number of 32 bits");
}

double AnswerReader::number() const {
    if (!value_->is_number())
        fail("must be a number");
    return value_->get<double>();
}

bool AnswerReader::boolean() const {
    if (!value_->is_boolean())
        fail("must be true or false");
    return value_->get<bool>();
}

std::vector<AnswerReader> AnswerReader::items() const {
    if (!value_->is_array())
        fail("must be a list");
    std::vector<AnswerReader> items;
    items.reserve(value_->size());
    // Places count from 0: the second item of "data.List" has the path "data.List[1]".
    for (std::size_t index = 0; index < value_->size(); ++index)
        items.emplace_back((*value_)[index], fmt::format("{}[{}]", path_, index));
    return items;
}

std::vector<std::pair<std::string, AnswerReader>> AnswerReader::members() const {
    std::vector<std::pair<std::string, AnswerReader>> members;
    // Unlike the items of a list, members are counted from 1 in the path.
    for (const auto& [key, value] : object().items())
        // The names are the server's; only their count is trusted, so the path shows none of them.
        members.emplace_back(key, AnswerReader(value, fmt::format("{}'s member {}", path_, members.size() + 1)));
    return members;
}

std::optional<std::string> AnswerReader::optionalText(std::string_view key) const {
    const auto found = optionalField(key);
    return found ? std::optional(found->text()) : std::nullopt;
}

std::optional<int> AnswerReader::optionalInteger(std::string_view key) const {
    const auto found = optionalField(key);
    return found ? std::optional(found->integer()) : std::nullopt;
}

std::optional<double> AnswerReader::optionalNumber(std::string_view key) const {
    const auto found = optionalField(key);
    return found ? std::optional(found->number()) : std::nullopt;
}

std::optional<bool> AnswerReader::optionalBoolean(std::string_view key) const {
    const auto found = optionalField(key);
    return found ? std::optional(found->boolean()) : std::nullopt;
}

} // namespace tormalo
