#pragma once

#include <string>
#include <vector>

namespace veyra {

struct ActionAbility;
class SkillModel;

/// The atlases that a battle loads to show a skill, or an ability that casts one.
class FightSourceFormat {
public:
    /// The atlases that the skill's row names, its backdrop last, then those of all its effects; duplicates stay in.
    /// None for no skill. The skill's name picture, which is a skeleton, is added to skNameAva when one is given.
    static std::vector<std::string> skillSourceFormat(const SkillModel* skill,
                                                      std::vector<std::string>* skNameAva = nullptr);
    /// Those of the skill that the ability casts, at level 1; none for an ability that casts nothing.
    static std::vector<std::string> abilitySourceFormat(const ActionAbility& ability,
                                                        std::vector<std::string>* skNameAva = nullptr);
};

}
