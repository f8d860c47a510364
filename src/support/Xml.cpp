/*
 * Parses XML text with pugixml and copies its elements into a tree of XmlElement that owns its
 * strings, so nothing points into the parsed document once that is gone.
 */
#include "support/Xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace veyra {
namespace {

constexpr int kMostDepth = 64;

// Goes depth first and gives up on the whole tree at the first element nested too deep: the root
// is level 1, so 64 levels pass and a 65th fails.
bool copy(pugi::xml_node node, XmlElement& element, int depth) {
    element.name = node.name();
    element.text = node.text().get();
    for (const auto attribute : node.attributes()) element.attributes.set(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (depth == kMostDepth || !copy(child, element.children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

}

const XmlElement& XmlElement::child(std::string_view childName) const {
    // Static, so the reference lasts and lookups can be chained through children that don't exist.
    static const XmlElement kNone;
    for (const auto& element : children) {
        if (element.name == childName) return element;
    }
    return kNone;
}

Result<XmlElement> parseXml(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) return Error{fmt::format("{}: {} at byte {}", source, parsed.description(), parsed.offset)};
    XmlElement root;
    if (!copy(document.document_element(), root, 1)) return Error{fmt::format("{}: XML nested too deeply", source)};
    return root;
}

}
