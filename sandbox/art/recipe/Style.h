#pragma once

#include <string_view>
#include <vector>

#include "sandbox/art/paint/Canvas.h"
#include "sandbox/art/paint/Shapes.h"
#include "sandbox/art/recipe/Params.h"

namespace veyra::art {

/// What a style draws with: the canvas, the box to fill (its corner is the origin) and the values from the recipe.
struct Easel {
    Canvas& canvas;
    Rect box;
    const Params& params;
    const Shapes& shapes;
};

/// A way to draw a layer of a picture, under the name that recipes use.
struct Style {
    std::string_view name;
    /// The keys and their defaults; see Params.
    std::string_view signature;
    void (*draw)(const Easel&);
    /// The width that suits a height, for styles that allow the size "autoxHEIGHT".
    double (*naturalWidth)(const Params&, double height) = nullptr;
    /// Where its code is; see Job::code.
    std::string_view code;
};

/// Null for an unknown name.
const Style* findStyle(std::string_view name);

}
