#include "framework/util/Xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace tormalo {

struct XmlDocument::Tree : pugi::xml_document {};

XmlDocument::XmlDocument(std::string source, std::string text)
    : source_(std::move(source)), text_(std::move(text)), tree_(std::make_unique<Tree>()) {
    if (const auto result = tree_->load_buffer(text_.data(), text_.size()); !result)
        failAt(result.offset, result.description());
}

XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() const {
    return {*this, tree_->document_element().internal_object()};
}

void XmlDocument::failAt(std::ptrdiff_t offset, std::string_view fault) const {
    const auto before = std::string_view(text_).substr(0, static_cast<std::size_t>(offset));
    throw std::runtime_error(fmt::format("{}:{}: {}", source_, std::ranges::count(before, '\n') + 1, fault));
}

std::string_view XmlElement::name() const {
    return pugi::xml_node(node_).name();
}

const std::string& XmlElement::source() const {
    return document_->source_;
}

std::string_view XmlElement::text() const {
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
    for (const pugi::xml_node node : pugi::xml_node(node_))
        if (node.type() == pugi::node_element && (name.empty() || node.name() == name))
            found.push_back({*document_, node.internal_object()});
    return found;
}

void XmlElement::fail(std::string_view fault) const {
    document_->failAt(pugi::xml_node(node_).offset_debug(), fmt::format("<{}> {}", name(), fault));
}

std::optional<std::string_view> XmlElement::findWritten(std::string_view name) const {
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
