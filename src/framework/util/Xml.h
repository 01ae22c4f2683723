#pragma once
/// Strict reading of XML: whatever is missing or malformed throws an error that names file, line, element and fault.

#include "framework/util/EnumNames.h"
#include "framework/util/Strings.h"

#include <memory>

namespace pugi {
struct xml_node_struct;
}

namespace tormalo {

class XmlDocument;

/// One element of a document, valid while the document lives. Its values are asked for by name: the attribute of that
/// name, else the text of the child element of that name. A value is a `std::string`, `int`, `double`, `bool` or a
/// named enum.
class XmlElement {
public:
    std::string_view name() const;
    std::string_view text() const;

    /// What errors call its document: its file, as a rule.
    const std::string& source() const;

    XmlElement child(std::string_view name) const;
    std::optional<XmlElement> findChild(std::string_view name) const;

    /// The child elements of that name, or all of them, in the document's order.
    std::vector<XmlElement> children(std::string_view name = {}) const;

    template <class Value>
    Value get(std::string_view name) const {
        if (auto value = find<Value>(name))
            return *std::move(value);
        fail("lacks \"" + std::string(name) + "\"");
    }

    template <class Value>
    std::optional<Value> find(std::string_view name) const {
        const auto written = findWritten(name);
        return written ? std::optional(parse<Value>(name, *written)) : std::nullopt;
    }

    /// The element's own text as a value.
    template <class Value>
    Value as() const {
        return parse<Value>(name(), text());
    }

    [[noreturn]] void fail(std::string_view fault) const;

private:
    friend class XmlDocument;

    XmlElement(const XmlDocument& document, pugi::xml_node_struct* node) : document_(&document), node_(node) {}

    std::optional<std::string_view> findWritten(std::string_view name) const;
    [[noreturn]] void reject(std::string_view name, std::string_view written) const;

    template <class Value>
    Value parse(std::string_view name, std::string_view written) const {
        if constexpr (std::is_same_v<Value, std::string>) {
            return std::string(written);
        } else if constexpr (std::is_same_v<Value, bool>) {
            if (written == "true" || written == "false")
                return written == "true";
        } else if constexpr (NamedEnum<Value>) {
            if (const auto value = enumNamed<Value>(written))
                return *value;
        } else {
            // Infinity and NaN are the numbers that do not vanish when taken from themselves.
            if (const auto value = parseNumber<Value>(written); value && *value - *value == 0)
                return *value;
        }
        reject(name, written);
    }

    const XmlDocument* document_;
    pugi::xml_node_struct* node_;
};

/// The line to blame, counted from 1, for a syntax error that the parser met at `offset`: where the element was opened
/// that a wrong end tag or the end of the text meets unclosed, where a quote, comment or tag began that runs on past
/// where it should end; else the line of `offset`.
int faultyLine(std::string_view text, std::ptrdiff_t offset);

class XmlDocument {
public:
    /// `source` is what errors call the document: its file, as a rule.
    XmlDocument(std::string source, std::string text);
    ~XmlDocument();

    XmlElement root() const;

private:
    friend class XmlElement;
    struct Tree;

    [[noreturn]] void failAt(std::ptrdiff_t offset, std::string_view fault) const;

    std::string source_;
    std::string text_;
    std::unique_ptr<Tree> tree_;
};

} // namespace tormalo
