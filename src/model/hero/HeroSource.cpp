#include "model/hero/HeroSource.h"

#include <algorithm>

#include "config/GameData.h"
#include "model/StaticLibrary.h"
#include "model/ValueReaders.h"
#include "model/skill/FightSourceFormat.h"

namespace veyra {

std::string HeroSource::icon() const {
    return avaConfig()["id"].toText();
}

std::string HeroSource::pic() const {
    return avaConfig()["pic"].toText();
}

std::string HeroSource::avaName() const {
    return avaConfig()["ava"].toText();
}

std::string HeroSource::horseName() const {
    const auto mountId = equipAt(StaticLibrary::HeroSource_HorseIndex);
    return spicallHorse && !mountId.empty() ? textOr(GameData::getItemConfig(mountId)["ava"]) : std::string();
}

std::vector<std::string> HeroSource::pngSource() const {
    return pngSource(nullptr);
}

std::vector<std::string> HeroSource::pngSource(std::vector<std::string>* skNameAva) const {
    std::vector<std::string> atlases;
    const auto add = [&atlases](std::vector<std::string> names) {
        std::ranges::move(names, std::back_inserter(atlases));
    };
    add(FightSourceFormat::skillSourceFormat(normalAtk ? &*normalAtk : nullptr, skNameAva));
    for (const auto& skill : skills) add(FightSourceFormat::skillSourceFormat(&skill, skNameAva));
    for (const auto& ability : getAbilitys()) add(FightSourceFormat::abilitySourceFormat(ability, skNameAva));
    return atlases;
}

std::vector<std::string> HeroSource::avaSource() const {
    std::vector<std::string> skNameAva;
    pngSource(&skNameAva);
    std::vector<std::string> skeletons{avaName(), horseName()};
    std::erase(skeletons, "");
    std::ranges::move(skNameAva, std::back_inserter(skeletons));
    return skeletons;
}

}
