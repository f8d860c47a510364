#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/Result.h"
#include "support/Value.h"

namespace veyra {

/// An XML element with all that is inside it.
struct XmlElement {
    std::string name;
    std::string text;
    Value attributes;
    std::vector<XmlElement> children;

    /// An attribute's text, or null.
    const Value& operator[](std::string_view attribute) const { return attributes[attribute]; }
    /// The first child of that name, or an empty element.
    const XmlElement& child(std::string_view childName) const;
};

/// Reads a document's root element. An error begins with `source`, the name of the file.
Result<XmlElement> parseXml(std::string_view text, std::string_view source);

}
