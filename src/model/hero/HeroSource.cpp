/*
 * Works out which pictures, skeletons and atlases show a hero. The getters look up the avatar row
 * on each call, while update() stores its lists. It runs after the base update because it reads
 * the skills, abilities and mount which that leaves behind.
 */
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

void HeroSource::update(const Value& record, const RolePropUpModel* upgrades) {
    HeroProperty::update(record, upgrades);

    pngSource_.clear();
    const auto add = [this](std::vector<std::string> names) {
        std::ranges::move(names, std::back_inserter(pngSource_));
    };
    // The three kinds of call below share skNameAva, so it is complete only after the last
    // ability.
    add(FightSourceFormat::skillSourceFormat(normalAtk ? &*normalAtk : nullptr, &skNameAva));
    for (const auto& skill : skills) add(FightSourceFormat::skillSourceFormat(&skill, &skNameAva));
    for (const auto& ability : getAbilitys()) add(FightSourceFormat::abilitySourceFormat(ability, &skNameAva));

    const auto mountId = equipAt(StaticLibrary::HeroSource_HorseIndex);
    horseName_ =
        spicallHorse != 0 && !mountId.empty() ? textOr(GameData::getItemConfig(mountId)["ava"]) : std::string();

    avaSource_ = {avaName(), horseName_};
    std::erase(avaSource_, "");
    std::ranges::move(skNameAva, std::back_inserter(avaSource_));
    // Moving the elements out leaves their emptied strings in the vector, which the next update
    // would otherwise list again.
    skNameAva.clear();
}

}
