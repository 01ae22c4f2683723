/*
 * Loads XML through pugixml and answers lookups by name, turning faults into exceptions that begin
 * with source and line. A document owns both the raw text and the parsed tree; elements are light
 * handles into it, and the views they return point into the tree. The text is kept because lines
 * are counted in it. When parsing fails, a separate walk over the raw tags looks for the place to
 * blame, since a parser often notices a mistake far behind its cause.
 */
#include "framework/util/Xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace tormalo {

namespace {

int lineAt(std::string_view text, std::size_t offset) {
    return static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n')) + 1;
}

/// Walks a document's tags as far as they nest, which is as far as a parser gets.
class TagWalk {
public:
    explicit TagWalk(std::string_view text) : text_(text) {}

    /// Where the walk meets a fault, in the tags up to the one at `offset` or at the end of the text; none if it meets
    /// none.
    std::optional<std::size_t> faultBy(std::size_t offset) {
        // Markup that starts behind `offset` is not looked at, so a later fault cannot take the
        // blame for an earlier one.
        std::size_t at = 0;
        while ((at = text_.find('<', at)) != text_.npos && at <= offset)
            if (const auto end = skipMarkup(at))
                at = *end;
            else
                return fault_;
        // The end of the text leaves the innermost element unclosed.
        if (at == text_.npos && !open_.empty())
            return open_.back().start;
        return std::nullopt;
    }

private:
    // The name is a view into the walked text, and `start` is the offset of the element's `<`.
    struct Open {
        std::string_view name;
        std::size_t start;
    };

    /// Past the markup at `at`, or none at a fault.
    std::optional<std::size_t> skipMarkup(std::size_t at) {
        for (const auto& [opening, closing] : {std::pair{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}})
            if (text_.substr(at).starts_with(opening))
                return skipTo(at, text_.find(closing, at), std::string_view(closing).size());
        return skipTag(at);
    }

    // `closing` is the length of the closing mark. Markup that is never closed is blamed on its
    // beginning, not on the end of the text.
    std::optional<std::size_t> skipTo(std::size_t start, std::size_t end, std::size_t closing) {
        if (end == text_.npos)
            return fail(start);
        return end + closing;
    }

    // A `>` within quotes does not end the tag. A `<` within quotes is taken as a sign that the
    // closing quote is missing, so the fault is put at the opening quote.
    std::optional<std::size_t> skipTag(std::size_t start) {
        std::size_t at = start + 1;
        while (at < text_.size() && text_[at] != '>') {
            if (text_[at] == '<')
                return fail(start);
            if (text_[at] == '"' || text_[at] == '\'') {
                const auto close = text_.find(text_[at], at + 1);
                if (close == text_.npos || text_.substr(at, close - at).find('<') != text_.npos)
                    return fail(at);
                at = close;
            }
            ++at;
        }
        if (at == text_.size())
            return fail(start);
        const std::string_view tag = text_.substr(start + 1, at - start - 1);
        const bool isEnd = tag.starts_with('/');
        // `isEnd` counts as 0 or 1 here and so steps over the slash: `/item ` yields `item`.
        const std::string_view name = tag.substr(isEnd, tag.find_first_of(" \t\r\n/>", isEnd) - isEnd);
        // Declarations and elements that close themselves have no end tag, so they must not go on
        // the stack.
        if (tag.starts_with('!') || tag.ends_with('/'))
            return at + 1;
        // In `<a><b></a>` the end tag does not match the innermost open element, so `<b>` is
        // blamed. An end tag with nothing open is blamed itself.
        if (!isEnd)
            open_.push_back({name, start});
        else if (!open_.empty() && open_.back().name == name)
            open_.pop_back();
        else
            return fail(open_.empty() ? start : open_.back().start);
        return at + 1;
    }

    std::optional<std::size_t> fail(std::size_t at) {
        fault_ = at;
        return std::nullopt;
    }

    std::string_view text_;
    std::vector<Open> open_;
    std::size_t fault_ = 0;
};

} // namespace

int faultyLine(std::string_view text, std::ptrdiff_t offset) {
    const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
    // Falls back on the parser's own offset when the walk finds nothing wrong with the nesting, as
    // with a malformed attribute.
    return lineAt(text, TagWalk(text).faultBy(at).value_or(at));
}

// A type of our own, so that the header can declare it without including pugixml.
struct XmlDocument::Tree : pugi::xml_document {};

XmlDocument::XmlDocument(std::string source, std::string text)
    : source_(std::move(source)), text_(std::move(text)), tree_(std::make_unique<Tree>()) {
    // `load_buffer` parses a copy, so `text_` stays as it was and the tree's offsets can be looked
    // up in it later.
    if (const auto result = tree_->load_buffer(text_.data(), text_.size()); !result)
        throw std::runtime_error(
            fmt::format("{}:{}: {}", source_, faultyLine(text_, result.offset), result.description()));
}

// Defined here because destroying the `unique_ptr` needs the complete `Tree`.
XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() const {
    return {*this, tree_->document_element().internal_object()};
}

void XmlDocument::failAt(std::ptrdiff_t offset, std::string_view fault) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", source_, lineAt(text_, static_cast<std::size_t>(offset)), fault));
}

std::string_view XmlElement::name() const {
    return pugi::xml_node(node_).name();
}

const std::string& XmlElement::source() const {
    return document_->source_;
}

std::string_view XmlElement::text() const {
    // Takes the first text or CDATA node only: text that follows a child element is not part of
    // it.
    return trimmed(pugi::xml_node(node_).child_value());
}

XmlElement XmlElement::child(std::string_view name) const {
    if (const auto found = findChild(name))
        return *found;
    fail(fmt::format("lacks <{}>", name));
}

std::optional<XmlElement> XmlElement::findChild(std::string_view name) const {
    for (const pugi::xml_node node : pugi::xml_node(node_))
        if (node.name() == name)
            return XmlElement(*document_, node.internal_object());
    return std::nullopt;
}

std::vector<XmlElement> XmlElement::children(std::string_view name) const {
    std::vector<XmlElement> found;
    // The type check leaves out text nodes, which an empty name would otherwise let in.
    for (const pugi::xml_node node : pugi::xml_node(node_))
        if (node.type() == pugi::node_element && (name.empty() || node.name() == name))
            found.push_back({*document_, node.internal_object()});
    return found;
}

void XmlElement::fail(std::string_view fault) const {
    document_->failAt(pugi::xml_node(node_).offset_debug(), fmt::format("<{}> {}", name(), fault));
}

std::optional<std::string_view> XmlElement::findWritten(std::string_view name) const {
    // An attribute that is present but empty still counts as written, so the child element is not
    // consulted.
    for (const pugi::xml_attribute attribute : pugi::xml_node(node_).attributes())
        if (attribute.name() == name)
            return trimmed(attribute.value());
    if (const auto element = findChild(name))
        return element->text();
    return std::nullopt;
}

void XmlElement::reject(std::string_view name, std::string_view written) const {
    fail(fmt::format(R"(cannot have "{}" as "{}")", written, name));
}

} // namespace tormalo
