#pragma once
/// Reads what a server answered, field by field, so that any deviation becomes the request's error.

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tormalo {

/// What was wrong with an answer: the field and the fault, never a value, since answers carry tokens.
struct AnswerFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A view of one value of an answer and the path that leads to it, such as "data.AccountInfo". Every read that finds
/// something other than it asks for throws `AnswerFault`; an absent field and a null one are the same. A reader
/// borrows its value, so the answer must outlive it.
class AnswerReader {
public:
    AnswerReader(const nlohmann::json& value, std::string path);

    /// The body as JSON; what does not parse is discarded and fails the first read.
    static nlohmann::json parse(std::string_view body);

    const std::string& path() const { return path_; }
    /// For a value that must be an object, whatever it holds.
    void expectObject() const { object(); }
    bool has(std::string_view key) const;

    AnswerReader field(std::string_view key) const;
    std::optional<AnswerReader> optionalField(std::string_view key) const;

    std::string text() const;
    int integer() const;
    /// Any number, whole or not.
    double number() const;
    bool boolean() const;
    /// The items of an array, each with its place in the path.
    std::vector<AnswerReader> items() const;
    /// The members of an object, in the order of their names.
    std::vector<std::pair<std::string, AnswerReader>> members() const;

    std::string text(std::string_view key) const { return field(key).text(); }
    std::optional<std::string> optionalText(std::string_view key) const;
    std::optional<int> optionalInteger(std::string_view key) const;
    std::optional<double> optionalNumber(std::string_view key) const;
    std::optional<bool> optionalBoolean(std::string_view key) const;

private:
    const nlohmann::json* value_;
    std::string path_;

    [[noreturn]] void fail(std::string_view fault) const;
    const nlohmann::json& object() const;
};

} // namespace tormalo
