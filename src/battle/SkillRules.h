#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/BuffData.h"
#include "battle/Timing.h"
#include "model/skill/SkillModel.h"
#include "support/Geometry.h"

namespace veyra {

/// Which units a skill reaches, by the numbers of "skillType". Any other number reaches nobody.
enum class SkillType : std::int32_t {
    SKILLTYPE_ONE = 0,
    SKILLTYPE_ALL = 1,
    SKILLTYPE_ROW = 2,
    SKILLTYPE_COL = 3,
    SKILLTYPE_RANDOM = 4,  ///< One unit, picked anew for every hit.
    SKILLTYPE_RANDOMTARGET = 5,
    SKILLTYPE_FRONT = 6,  ///< Named by the tables, but reaches nobody.
    SKILLTYPE_BACK = 7,   ///< Named by the tables, but reaches nobody.
    SKILLTYPE_SELF = 8,
    SKILLTYPE_ALLAREA = 9,        ///< Both sides.
    SKILLTYPE_RANDOMJUMP = 10,    ///< Another unit for every hit.
    SKILLTYPE_ALL_WUDIZHAN = 11,  ///< The same, and the caster is hidden while it strikes.
};

/// How one unit is picked, by the numbers of "ai".
enum class TargetPick : std::int32_t { Uniform = 0, ByTaunt = 1, LowestHp = 2, Dead = 3 };

/// The animation with which a figure strikes.
enum class Routine { Attack, Skill, Skill1, Skill2, Skill3 };

constexpr Micros lengthOf(Routine routine) {
    return routine == Routine::Attack ? timing::kAttack : timing::kSkill;
}

/// A row of "dandao".
struct ProjectileData {
    enum class Kind { Particle, Clip, Beam, ChainedBeam };

    Value config;
    Kind kind = Kind::Particle;
    /// From the caster's and the target's feet: x towards the other one, y upward.
    Point start;
    Point end;
    /// Seconds in flight; with `sameSpeed`, for the whole width of the field.
    double time = 0;
    bool sameSpeed = false;

    bool isBeam() const { return kind == Kind::Beam || kind == Kind::ChainedBeam; }
};

/// A skill's row with what it refers to looked up, as casts need it.
struct SkillRules {
    struct Buff {
        const BuffData* data;
        std::int32_t openLevel;
    };

    /// Names, sounds, effects and the numbers of the damage formula. Its level means nothing.
    SkillModel model;
    SkillType type = SkillType::SKILLTYPE_ONE;
    TargetPick pick = TargetPick::Uniform;
    std::int32_t hits = 0;
    std::vector<Buff> buffs;

    Routine routine = Routine::Skill;
    /// The hits follow the figure's `atkDelay`, not its `skillDelay`.
    bool usesAttackDelay = false;
    /// Before the first hit is shown, and between two hits.
    Micros delay = 0;
    Micros interval = 0;
    std::optional<ProjectileData> projectile;

    bool revives() const { return pick == TargetPick::Dead; }
};

}
