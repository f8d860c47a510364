#pragma once

#include <string>
#include <vector>

#include "sandbox/art/paint/Bitmap.h"
#include "sandbox/art/paint/Shapes.h"
#include "sandbox/art/recipe/Statement.h"

namespace veyra::art {

struct Picture {
    std::string name;
    Bitmap bitmap;
};

/// Draws the statements of a recipe: pictures, up and down pairs, clips and glyph sets. Those that begin with one of
/// `otherKeywords` are the caller's business.
std::vector<Picture> drawPictures(const std::vector<Statement>& statements, const Shapes& shapes,
                                  const std::vector<std::string>& otherKeywords = {});

/// The code that drawing those statements runs; see Job::code.
std::vector<std::string> codeOfPictures(const std::vector<Statement>& statements);

}
