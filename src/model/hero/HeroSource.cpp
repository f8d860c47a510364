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
    std::vector<std::string> atlases;
    const auto add = [&atlases](std::vector<std::string> names) {
        std::ranges::move(names, std::back_inserter(atlases));
    };
    add(FightSourceFormat::skillSourceFormat(normalAtk ? &*normalAtk : nullptr));
    for (const auto& skill : skills) add(FightSourceFormat::skillSourceFormat(&skill));
    for (const auto& ability : getAbilitys()) add(FightSourceFormat::abilitySourceFormat(ability));
    return atlases;
}

std::vector<std::string> HeroSource::avaSource() const {
    std::vector<std::string> skeletons{avaName(), horseName()};
    for (const auto& skill : battleSkills()) skeletons.push_back(skill.namePic);
    std::erase(skeletons, "");
    return skeletons;
}

std::vector<SkillModel> HeroSource::battleSkills() const {
    std::vector<SkillModel> all;
    if (normalAtk) all.push_back(*normalAtk);
    all.insert(all.end(), skills.begin(), skills.end());
    for (const auto& ability : getAbilitys()) {
        if (!ability.skill.empty()) all.emplace_back(ability.skill);
    }
    return all;
}

}
