#pragma once

#include "display/TextureRegion.h"
#include "support/StringMap.h"
#include "support/Value.h"

namespace veyra {

/// The named regions of one picture. The descriptors are described in docs/formats.md.
struct TextureAtlas {
    StringMap<Ref<TextureRegion>> regions;

    /// Read an atlas descriptor and a skeleton's atlas. An error begins with `source`, the name of the file.
    static Result<TextureAtlas> fromXml(const TextureRegion& picture, std::string_view xml, std::string_view source);
    static Result<TextureAtlas> fromJson(const TextureRegion& picture, std::string_view json, std::string_view source);

    /// Null if there is no such region.
    Ref<TextureRegion> find(std::string_view name) const;
};

/// The `x`, `y`, `width` and `height` of a descriptor's entry.
Rect areaOf(const Value& entry);

}
