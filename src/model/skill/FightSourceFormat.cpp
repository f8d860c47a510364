/*
 * Collects the atlas names that a skill needs in battle. An ability takes the same path, through a
 * skill model built from the id it carries.
 */
#include "model/skill/FightSourceFormat.h"

#include "config/GameData.h"
#include "model/ValueReaders.h"
#include "model/skill/AbilityData.h"
#include "model/skill/SkillModel.h"

namespace veyra {

std::vector<std::string> FightSourceFormat::skillSourceFormat(const SkillModel* skill,
                                                              std::vector<std::string>* skNameAva) {
    if (!skill) return {};
    auto names = skill->source();
    // The pictures of every effect, not just of the last one that names some: each effect is drawn in the fight.
    for (const auto& ids : {skill->effect, skill->atkEffect}) {
        for (const auto& id : ids) {
            // An effect id is not itself an atlas: its own row names them. Effects come before
            // attack effects.
            for (auto& name : readTexts(GameData::getItemConfig(id)["source"])) names.push_back(std::move(name));
        }
    }
    // Appended to the caller's list, which is not cleared, so one list can gather several skills.
    if (skNameAva && !skill->namePic.empty()) skNameAva->push_back(skill->namePic);
    return names;
}

std::vector<std::string> FightSourceFormat::abilitySourceFormat(const ActionAbility& ability,
                                                                std::vector<std::string>* skNameAva) {
    if (ability.skill.empty()) return {};
    // This local model is enough, since the names returned are copies.
    const SkillModel skill(ability.skill);
    return skillSourceFormat(&skill, skNameAva);
}

}
