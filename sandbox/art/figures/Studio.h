#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/art/recipe/Statement.h"

namespace veyra::art {

/// The statements of the files in figures/studio, by their kind (the file's extension) and name. They are compiled
/// into the generator, so that any recipe can show a figure. See docs/figures.md.
class Studio {
public:
    enum class Kind { Drawing, Rig, Motion, Skin };
    using Shelf = std::map<std::string, Statement, std::less<>>;

    static const Studio& instance();

    const Shelf& all(Kind kind) const { return shelves_.at(kind); }
    /// Throws for an unknown name.
    const Statement& find(Kind kind, std::string_view name) const;

private:
    Studio();

    std::map<Kind, Shelf> shelves_;
};

}
