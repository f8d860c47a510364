#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sandbox/art/paint/Path.h"

namespace veyra::art {

/// Outlines by name: a few plain ones of our own, and the icon list that scripts/fetch-icons makes.
class Shapes {
public:
    explicit Shapes(std::string iconList = {});
    Shapes(const Shapes&) = delete;

    /// An icon or a sign ("cross", "tick", "plus", "minus"), at no particular size or place.
    Path icon(std::string_view name) const;

    /// A plain outline that fills the box: "box" (with that corner radius), "pill", "circle", "hex", "diamond",
    /// "shield", "star", "seal", "tab", "arrow", "pointer", "chevron", "pennant", "tag" or "slant".
    static Path plain(std::string_view name, const Rect& box, double radius = 0);

private:
    std::string list_;
    std::map<std::string_view, std::string_view> icons_;
};

}
