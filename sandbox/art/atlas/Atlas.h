#pragma once

#include "sandbox/art/Files.h"
#include "sandbox/art/recipe/Picture.h"

namespace veyra::art {

/// The picture and the descriptor of an atlas.
Files atlasFiles(const std::string& name, const std::vector<Picture>& pictures);

/// Follows an ".atlas" recipe: its pictures, and the descriptions of its particles.
Files makeAtlas(const std::string& name, const std::vector<Statement>& statements, const Shapes& shapes);

}
