/*
 * Turns a name into an outline. Icons are SVG path text, looked up in a map that joins the
 * built-in signs with the icon list and read afresh by Path::svg on each request. Plain shapes
 * need no instance: they are built from the box itself, or drawn at a convenient size and
 * stretched to it. An unknown name throws ArtError in both cases.
 */
#include "sandbox/art/paint/Shapes.h"

#include <utility>

#include "sandbox/art/ArtError.h"

namespace veyra::art {
namespace {

using NamedPath = std::pair<std::string_view, std::string_view>;

constexpr NamedPath kSigns[] = {
    {"cross", "M2 0L5 3L8 0L10 2L7 5L10 8L8 10L5 7L2 10L0 8L3 5L0 2Z"},
    {"tick", "M0 5.5L1.8 3.7L4 6L9.4 0L11.2 1.7L4 9.8Z"},
    {"plus", "M3.5 0h3v3.5H10v3H6.5V10h-3V6.5H0v-3h3.5Z"},
    {"minus", "M0 0h10v3H0Z"},
    {"back", "M0 4.5L5 0V2.7C10 2.7 12 6 11.5 11C10.3 7.5 8.5 6.4 5 6.4V9Z"},
};

// Only the proportions within each outline count, because plain() stretches its bounds to the box.
constexpr NamedPath kPlain[] = {
    {"hex", "M5 0L10 2.5V7.5L5 10L0 7.5V2.5Z"},
    {"diamond", "M5 0L10 5L5 10L0 5Z"},
    {"shield", "M5 0Q7.5 1.3 10 1.2V5Q10 9 5 11.5Q0 9 0 5V1.2Q2.5 1.3 5 0Z"},
    {"arrow", "M0 3H5V0L10 5L5 10V7H0Z"},
    {"pointer", "M0 0L10 5L0 10Q2.4 5 0 0Z"},
    {"chevron", "M0 0H4.5L10 5L4.5 10H0L5.5 5Z"},
    {"pennant", "M0 0H10V10L5 8.4L0 10Z"},
};

}

// The map's keys and values are views into list_, so list_ must stay unchanged for as long as
// icons_ is used. A line is split at its first space, and one without a space is skipped. As
// emplace keeps an existing entry, a built-in sign wins over a listed icon of the same name, and
// the first of two listed duplicates wins.
Shapes::Shapes(std::string iconList) : list_(std::move(iconList)), icons_(std::begin(kSigns), std::end(kSigns)) {
    for (std::string_view rest = list_; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may lack a newline, so the step past it is capped at what is left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (const auto space = line.find(' '); space != line.npos) {
            icons_.emplace(line.substr(0, space), line.substr(space + 1));
        }
    }
}

Path Shapes::icon(std::string_view name) const {
    const auto found = icons_.find(name);
    if (found == icons_.end()) throw ArtError("unknown icon '" + std::string(name) + "'");
    return Path::svg(found->second);
}

Path Shapes::plain(std::string_view name, const Rect& box, double radius) {
    const auto at = [&](double across, double down, double shift = 0) {
        return Point{box.x + box.width * across + shift, box.y + box.height * down};
    };
    // The slanted ends depend on the short side alone, so a longer box keeps the same tips: 100 by
    // 40 gives 14.
    const double tip = shortSide(box) * 0.35;
    if (name == "box") return Path::rectangle(box, radius);
    if (name == "pill") return Path::rectangle(box, shortSide(box));
    if (name == "circle") return Path::ellipse(box);
    if (name == "star") return Path::star({}, 1, 0.52, 5).stretched(box);
    if (name == "seal") return Path::star({}, 1, 0.87, 16).stretched(box);
    if (name == "slant") return Path::polygon({at(0, 0, tip), at(1, 0), at(1, 1, -tip), at(0, 1)});
    if (name == "tag") {
        return Path::polygon({at(0, 0.5), at(0, 0, tip), at(1, 0, -tip), at(1, 0.5), at(1, 1, -tip), at(0, 1, tip)});
    }
    if (name == "tab") {
        // The corners of this smaller box are the centres of the two top arcs. For a 100 by 40 box
        // at the origin with radius 10 it starts at (10, 10), and the first arc runs from (0, 10)
        // to (10, 0).
        const Rect centres = inset(box, radius);
        return Path::line({at(0, 1)})
            .arc(within(centres, 0, 0), {radius, radius}, 180, 270)
            .arc(within(centres, 1, 0), {radius, radius}, 270, 360)
            .lineTo(at(1, 1))
            .close();
    }
    for (const auto& [known, data] : kPlain) {
        if (known == name) return Path::svg(data).stretched(box);
    }
    throw ArtError("unknown shape '" + std::string(name) + "'");
}

}
