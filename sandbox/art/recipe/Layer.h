#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/art/recipe/Style.h"

namespace veyra::art {

/// The stacks of layers that a recipe has named with `define`.
using Definitions = std::map<std::string, std::vector<Clause>>;

/// One clause of a picture: a style or a defined stack, and how it is placed in the picture.
class Layer {
public:
    Layer(const Clause& clause, const Definitions& definitions, int depth = 0);

    void draw(Canvas& canvas, Size area, double time, const Shapes& shapes) const;
    /// 0 if the style has no width of its own.
    double naturalWidth(double height) const;

private:
    void drawContent(Canvas& canvas, Size size, const Params& params, const Shapes& shapes) const;

    const Style* style_;
    Params params_;
    std::vector<Layer> children_;
};

}
