#pragma once

#include "model/BaseData.h"

namespace veyra {

/// A skill of a hero, a summoner, an exclusive piece or an ability, at a level.
class SkillModel : public BaseData {
public:
    /// An id without a row gives the fallback skill; the empty id gives a skill that has nothing.
    explicit SkillModel(std::string_view skillId, int level = 1);

    /// The row in use: the skill's own, the fallback skill's, or an empty one. The battle reads fields of its own.
    using BaseData::config;

    /// The skill level from which a summoner skill applies that buff; 0 if it names none.
    int getBuffOpenLv(std::string_view buffId) const;

    /// The atlases that the row names, its backdrop last.
    std::vector<std::string> source() const;

    int lv = 1;  ///< 0 for a hero's skill that is not learnt yet.

    std::string id = text("id");
    std::string name = text("name");
    std::string icon = text("icon");
    std::string info = text("info");
    std::string describe = text("describe");
    Value synNeed = config["synNeed"];    ///< What composing it needs, for the screens.
    Value lvUpNeed = config["lvUpNeed"];  ///< What a level needs, for the screens.

    // What a cast does.
    int skillType = integer("skillType");
    double attack = realOrNaN("attack");
    double lvAttack = realOrNaN("lvAttack");
    double defence = realOrNaN("defence");
    double magicAttack = realOrNaN("magicAttack");
    double magicDefence = realOrNaN("magicDefence");
    int dealMp = integer("dealMp");
    int crit = integer("crit");
    int xixue = integer("xixue");  ///< Life steal in percent.
    int breakArma = integer("breakArma");
    double breakArmaPer = realOrNaN("breakArmaPer");
    int cd = integer("cd");
    int atkTime = integer("atkTime");  ///< Hits a cast, or jumps of a jumping rule.
    double interval = realOrNaN("interval");
    int valueType = integer("valueType");  ///< Above 0 the skill heals.
    std::vector<std::string> buffs;        ///< Sorted by id if the row gives them with open levels.

    // Whom it hits.
    int targetCount = integer("targetCount");
    bool isFriend = flag("friend");
    bool canSelect = flag("canSelect");
    int ai = integer("ai");

    // How it is shown.
    bool isSkill = flag("isSkill");
    bool standSkill = flag("standSkill");
    std::string atkMode = text("atkMode");
    std::string dandao = text("dandao");  ///< The projectile's id.
    int dandaoType = integer("dandaoType");
    std::vector<std::string> effect = texts("effect");
    std::vector<std::string> atkEffect = texts("atkEffect");
    /// The effects of each launch: those at the caster, then those at the target. Empty if the row names none.
    std::vector<std::vector<std::string>> dandaoEffect;
    std::string bg = text("bg");
    double bgTime = realOrNaN("bgTime");
    bool strike = flag("strike");
    bool showValue = flag("showValue");
    bool fly = flag("fly");
    std::string atkSE = text("atkSE");
    std::string effectSE = text("effectSE");
    std::string namePic = text("namePic");
    std::string skillName = text("skillName");  ///< The picture of the name, for a summoner's cast overlay.
    std::string checkValue = text("checkValue", "-1");
};

}
