#pragma once

#include "model/hero/HeroProperty.h"

namespace veyra {

/// Adds to a hero the names of what shows it: its pictures, its skeletons and the atlases of its skills.
class HeroSource : public HeroProperty {
public:
    using HeroProperty::HeroProperty;

    /// The name of the icon's picture, which is the avatar's id.
    std::string icon() const;
    std::string pic() const;
    /// The skeleton of the figure.
    std::string avaName() const;
    /// The skeleton of the mount that the hero rides, or the empty text.
    std::string horseName() const;

    /// The atlases that a battle loads for the hero's skills and abilities, with duplicates.
    std::vector<std::string> pngSource() const;
    /// The skeletons that a battle loads: the figure, the mount and the names of the skills.
    std::vector<std::string> avaSource() const;

private:
    /// Gathers the skills' name pictures into skNameAva on the way.
    std::vector<std::string> pngSource(std::vector<std::string>* skNameAva) const;
};

}
