/*
 * Turns an atlas descriptor, XML or JSON, into named regions of one picture. Each reader checks
 * the outer shape of its format and reduces it to a list of entries, and cut() makes the regions
 * from that list, so both formats share the same checks and error texts. One bad entry fails the
 * whole atlas; no partial result comes back.
 */
#include "display/TextureAtlas.h"

#include <fmt/core.h>

#include "support/Json.h"
#include "support/Xml.h"

namespace veyra {
namespace {

Result<TextureAtlas> cut(const TextureRegion& picture, std::span<const Value> entries, std::string_view source) {
    TextureAtlas atlas;
    for (const Value& entry : entries) {
        const std::string name = entry["name"].toText();
        // The area counts from the corner of `picture`, which may itself be a part of a larger
        // texture.
        auto region = picture.part(areaOf(entry));
        if (name.empty()) return Error{fmt::format("{}: a region has no name", source)};
        // part() accepts a width or height of 0, so an empty area has to be refused here as well.
        if (!region || region->source().empty()) {
            return Error{fmt::format("{}: the region \"{}\" is not a part of the picture", source, name)};
        }
        // When two entries share a name, the later one replaces the earlier.
        atlas.regions[name] = std::move(region);
    }
    return atlas;
}

}

Result<TextureAtlas> TextureAtlas::fromXml(const TextureRegion& picture, std::string_view xml,
                                           std::string_view source) {
    const auto root = parseXml(xml, source);
    if (!root) return root.error();
    if (root->name != "atlas") return Error{fmt::format("{}: not an atlas descriptor", source)};

    std::vector<Value> entries;
    // Children with other names are skipped, and a root without regions gives an empty atlas, not
    // an error.
    for (const XmlElement& element : root->children) {
        if (element.name == "region") entries.push_back(element.attributes);
    }
    return cut(picture, entries, source);
}

Result<TextureAtlas> TextureAtlas::fromJson(const TextureRegion& picture, std::string_view json,
                                            std::string_view source) {
    const auto root = parseJson(json, source);
    if (!root) return root.error();
    const Value& entries = (*root)["SubTexture"];
    // An empty list passes and gives an empty atlas; a missing one is an error.
    if (!entries.isArray()) return Error{fmt::format("{}: no list of regions", source)};
    return cut(picture, entries.items(), source);
}

Ref<TextureRegion> TextureAtlas::find(std::string_view name) const {
    const auto* region = findIn(regions, name);
    return region ? *region : nullptr;
}

Rect areaOf(const Value& entry) {
    return {entry["x"].toNumber(), entry["y"].toNumber(), entry["width"].toNumber(), entry["height"].toNumber()};
}

}
