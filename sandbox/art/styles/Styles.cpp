/*
 * Gathers the styles of the listed families into one map and finds a style by its name. Each style
 * takes on its family's code string on the way in.
 */
#include "sandbox/art/styles/Styles.h"

#include "support/StringMap.h"

namespace veyra::art {
namespace {

struct Family {
    std::vector<Style> (*styles)();
    /// A change to this code redraws the recipes that use one of the family's styles, and no others.
    std::string_view code;
};

constexpr Family kFamilies[] = {
    {basicStyles, "styles/Basics"}, {panelStyles, "styles/Panels"},      {controlStyles, "styles/Controls"},
    {lightStyles, "styles/Lights"}, {elementStyles, "styles/Elements"},  {landscapeStyles, "styles/scenery/"},
    {mapStyles, "styles/scenery/"}, {interiorStyles, "styles/scenery/"}, {buildingStyles, "styles/scenery/"},
    {figureStyles, "figures/"},     {spellStyles, "styles/Spells"},
};

StringMap<Style> stylesByName() {
    StringMap<Style> styles;
    for (const Family& family : kFamilies) {
        for (Style& style : family.styles()) {
            style.code = family.code;
            // A name must be unique across the families, since emplace doesn't replace an entry
            // that is already there.
            styles.emplace(style.name, style);
        }
    }
    return styles;
}

}

const Style* findStyle(std::string_view name) {
    // Built once, on the first lookup, and kept until the program ends.
    static const StringMap<Style> kStyles = stylesByName();
    return findIn(kStyles, name);
}

}
