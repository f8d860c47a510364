#pragma once

#include <vector>

#include "sandbox/art/recipe/Style.h"

// The families of styles, each in a file of its own. A new family is also listed in Styles.cpp.
namespace veyra::art {

std::vector<Style> basicStyles();
std::vector<Style> panelStyles();
std::vector<Style> controlStyles();
std::vector<Style> lightStyles();
std::vector<Style> elementStyles();
std::vector<Style> spellStyles();
std::vector<Style> landscapeStyles();
std::vector<Style> mapStyles();
std::vector<Style> interiorStyles();
std::vector<Style> buildingStyles();
std::vector<Style> figureStyles();

}
