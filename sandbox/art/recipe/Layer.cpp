/*
 * Places one clause of a recipe on a canvas. A layer is either a style, which paints itself, or a
 * defined stack, whose clauses become child layers when it is constructed, with the arguments
 * filled in. Drawing turns the clip's time into the layer's own, works out its box within the
 * given area, and passes that box and time on to the style or the children.
 */
#include "sandbox/art/recipe/Layer.h"

#include "support/Text.h"

namespace veyra::art {
namespace {

// Starts with a space because it is appended to another signature. The style's own keys therefore
// come first, and bare values reach them before the placement.
constexpr std::string_view kPlacementKeys = " at=50% size=100% inset=0 scale=1 rot=0 alpha=1 blend=over during=0,1 t=";
constexpr std::string_view kArgumentKeys = "$1= $2= $3= $4= $5= $6=";
constexpr int kDeepestDefinition = 8;

struct NamedBlend {
    std::string_view name;
    Blend blend;
};

constexpr NamedBlend kBlends[] = {
    {"over", Blend::Over}, {"add", Blend::Add}, {"atop", Blend::Atop}, {"erase", Blend::Erase}};

// Null stands for a defined stack. Definitions are looked up first, so one can take the place of a
// style with the same name.
const Style* styleOf(const std::string& name, const Definitions& definitions) {
    if (definitions.contains(name)) return nullptr;
    if (const Style* style = findStyle(name)) return style;
    throw ArtError("unknown style '" + name + "'");
}

// Replacement is textual, so an argument may be part of a value or even the name of the style. An
// argument that was not given leaves nothing in its place.
Clause withArguments(Clause clause, const Params& arguments) {
    for (const std::string& entry : split(kArgumentKeys, " ")) {
        const std::string key = entry.substr(0, 2);
        for (Word& word : clause) word.value = replaceAll(word.value, key, arguments.text(key));
    }
    return clause;
}

}

// style_ has to be declared before params_, since it decides the signature that the words are
// checked against.
Layer::Layer(const Clause& clause, const Definitions& definitions, int depth)
    : style_(styleOf(clause.front().value, definitions)),
      params_(std::string(style_ ? style_->signature : kArgumentKeys).append(kPlacementKeys), wordsAfter(clause, 1)) {
    if (style_) return;
    // Without a limit, a definition that uses itself would expand forever. Depths 0 to 8 pass, so
    // nine stacks may be nested.
    if (depth > kDeepestDefinition) throw ArtError("'" + clause.front().value + "' is defined by itself");
    for (const Clause& child : definitions.at(clause.front().value)) {
        children_.emplace_back(withArguments(child, params_), definitions, depth + 1);
    }
}

void Layer::draw(Canvas& canvas, Size area, double time, const Shapes& shapes) const {
    const auto [start, end] = params_.pair("during");
    if (time < start || time > end || start >= end) return;
    // Values written "a~b" run through the layer's own window: with during=0.5,1 a clip time of
    // 0.75 becomes 0.5.
    const Params params = params_.at((time - start) / (end - start));

    const auto [x, y] = params.pair("at", ",", area.width, area.height);
    const auto [width, height] = params.pair("size", "x", area.width, area.height);
    const auto [marginX, marginY] = params.pair("inset", ",", area.width, area.height);
    const auto [scaleX, scaleY] = params.pair("scale");
    const Size size{width - 2 * marginX, height - 2 * marginY};
    if (size.width < 1 || size.height < 1) return;

    // The outer placement puts the origin at the layer's centre, so that scale and rotation act
    // about it; the inner one moves back by half the size, so that the content starts at (0, 0).
    const auto place = [&, placement = Placement{{x, y}, scaleX, scaleY, params.number("rot")}] {
        canvas.placed(placement, [&] {
            canvas.placed({.origin = {-size.width / 2, -size.height / 2}},
                          [&] { drawContent(canvas, size, params, shapes); });
        });
    };
    const double alpha = params.number("alpha");
    const Blend blend = params.choice("blend", kBlends).blend;
    // A defined stack has a sheet of its own, so that its blends don't reach the layers below it.
    if (alpha >= 1 && blend == Blend::Over && style_) {
        place();
    } else {
        canvas.grouped(alpha, blend, place);
    }
}

void Layer::drawContent(Canvas& canvas, Size size, const Params& params, const Shapes& shapes) const {
    // `t` replaces the time for the content but not for the placement, so t=1~0 plays the content
    // backwards. Children count their own windows in this time: during=0,0.5 inside during=0.5,1
    // covers 0.5 to 0.75 of the clip.
    const double time = params.has("t") ? std::clamp(params.number("t"), 0.0, 1.0) : params.time();
    if (style_) style_->draw({canvas, {0, 0, size.width, size.height}, params.at(time), shapes});
    for (const Layer& child : children_) child.draw(canvas, size, time, shapes);
}

double Layer::naturalWidth(double height) const {
    double width = style_ && style_->naturalWidth ? style_->naturalWidth(params_, height) : 0;
    for (const Layer& child : children_) width = std::max(width, child.naturalWidth(height));
    return width;
}

}
