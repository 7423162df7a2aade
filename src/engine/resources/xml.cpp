/*
 * Parses text with pugixml and copies the tree into plain Xml values that own their strings, so
 * nothing refers to the pugixml document once Parse returns. Child and Attribute then search the
 * copied vectors in order, and the first match wins.
 */
#include "engine/resources/xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace veyla {

namespace {

/// False when the element is nested too deeply.
bool Copy(const pugi::xml_node& source, Xml& element, int depth) {
    // The root counts as depth 1, so 64 levels pass and a 65th fails. This also bounds the
    // recursion.
    if (depth > Xml::MAX_DEPTH) {
        return false;
    }
    element.name = source.name();
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : source.children()) {
        if (child.type() != pugi::node_element) {
            // Text around a child is joined: "a<b/>c" gives "ac". By default pugixml has already
            // dropped comments and text that is nothing but white space.
            element.text += child.value();
        } else if (!Copy(child, element.children.emplace_back(), depth + 1)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<Xml> Xml::Parse(std::string_view text, std::string* error) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    Xml root;
    if (result && Copy(document.document_element(), root, 1)) {
        return root;
    }
    if (error != nullptr) {
        *error = result ? "nested too deeply" : result.description();
    }
    return std::nullopt;
}

const Xml* Xml::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Xml::name);
    return found == children.end() ? nullptr : &*found;
}

std::optional<std::string> Xml::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace veyla
