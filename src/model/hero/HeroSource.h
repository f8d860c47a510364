#pragma once

#include "model/hero/HeroProperty.h"

namespace veyra {

/// Adds to a hero the names of what shows it: its pictures, its skeletons and the atlases of its skills.
class HeroSource : public HeroProperty {
public:
    using HeroProperty::HeroProperty;

    /// Applies the record as a hero does, then lists what a battle must load for the hero as it now stands.
    void update(const Value& record, const RolePropUpModel* upgrades = nullptr) override;

    /// The name of the icon's picture, which is the avatar's id.
    std::string icon() const;
    std::string pic() const;
    /// The skeleton of the figure.
    std::string avaName() const;
    /// The skeleton of the mount that the hero rides, or the empty text. Set by the last update.
    const std::string& horseName() const { return horseName_; }

    /// The atlases that a battle loads for the hero's skills and abilities, with duplicates. Set by the last update.
    const std::vector<std::string>& pngSource() const { return pngSource_; }
    /// The skeletons that a battle loads: the figure, the mount and the names of the skills. Set by the last update.
    const std::vector<std::string>& avaSource() const { return avaSource_; }

    /// The skills' name pictures, gathered while the atlases are listed and emptied once the skeletons have taken them.
    std::vector<std::string> skNameAva;

private:
    std::string horseName_;
    std::vector<std::string> pngSource_;
    std::vector<std::string> avaSource_;
};

}
