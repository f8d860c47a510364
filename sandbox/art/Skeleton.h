#pragma once

#include "sandbox/art/Files.h"
#include "sandbox/art/recipe/Picture.h"
#include "support/Value.h"

namespace veyra::art {

/// The three files of a skeleton. `skeleton` holds its bones and animations as docs/formats.md describes them.
Files skeletonFiles(const std::string& name, const std::vector<Picture>& pictures, const Value& skeleton);

/// Follows a ".skeleton" recipe: pictures, then bones, then animations with their tracks.
Files makeSkeleton(const std::string& name, const std::vector<Statement>& statements, const Shapes& shapes);

}
