/*
 * Turns table rows into typed rules for a battle and keeps them by id, so a row is worked out at
 * its first request and later ones get the kept result. Abilities refer to skills and buffs, and
 * skills to buffs; readAbility() and readSkill() fetch these through the same book, so kept rules
 * hold pointers into its other caches. An entry must therefore stay where it is while rules that
 * refer to it are in use. The static methods keep nothing and read their option again at every
 * call.
 */
#include "battle/RuleBook.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/SysOption.h"
#include "model/skill/AbilityData.h"
#include "support/Log.h"

namespace veyra {
namespace {

/// Keeps a broken row from freezing the game.
constexpr std::int32_t kMostHits = 200;

constexpr std::string_view kAttackMode = "atk";

constexpr std::pair<std::string_view, Routine> kRoutines[] = {
    {kAttackMode, Routine::Attack}, {"attack", Routine::Attack}, {"skill1", Routine::Skill1},
    {"skill2", Routine::Skill2},    {"skill3", Routine::Skill3},
};

constexpr std::pair<std::string_view, AbilityTrigger> kAbilityTriggers[] = {
    {AbilityEvent::Hero_Do_Kill, AbilityTrigger::DoKill},
    {AbilityEvent::Hero_Be_Kill, AbilityTrigger::BeKilled},
    {AbilityEvent::Hero_Do_Attack, AbilityTrigger::DoAttack},
    {AbilityEvent::Hero_Be_Attack, AbilityTrigger::BeAttacked},
    {AbilityEvent::Hero_Do_Crit, AbilityTrigger::DoCrit},
    {AbilityEvent::Hero_Do_Dodge, AbilityTrigger::DoDodge},
    {AbilityEvent::Role_Stage_Skill, AbilityTrigger::RoleStageSkill},
    {AbilityEvent::Hero_Stage_Skill, AbilityTrigger::HeroStageSkill},
    {AbilityEvent::Property_Change, AbilityTrigger::PropertyChange},
    {AbilityEvent::Rate_Round_Change_Property, AbilityTrigger::RoundPropertyChange},
};

// Compares names exactly and takes the first match. The caller picks the fallback, so an unknown
// name in a row is never an error here.
template <class T, std::size_t Size>
T lookUp(const std::pair<std::string_view, T> (&table)[Size], std::string_view name, T fallback) {
    const auto found = std::ranges::find(table, name, &std::pair<std::string_view, T>::first);
    return found == std::end(table) ? fallback : found->second;
}

// `read` finishes before its result is inserted, so it may fill other caches on the way, and
// nothing is kept if it throws.
template <class T, class Read>
const T& readOnce(StringMap<T>& cache, std::string_view id, Read read) {
    if (const T* known = findIn(cache, id)) return *known;
    return cache.emplace(id, read()).first->second;
}

// Gives no projectile for an empty id, a null row or an unknown kind. The range check comes before
// the cast, so the enum holds only its named values: 3 becomes ChainedBeam, while 4 gives nullopt.
std::optional<ProjectileData> readProjectile(std::string_view id) {
    if (id.empty()) return std::nullopt;
    const Value& row = GameData::getItemConfig(id);
    const std::int32_t kind = row["dandaoType"].toInt();
    if (row.isNull() || kind < 0 || kind > static_cast<int>(ProjectileData::Kind::ChainedBeam)) return std::nullopt;
    return ProjectileData{.config = row,
                          .kind = static_cast<ProjectileData::Kind>(kind),
                          .start = {row["startX"].toNumber(), row["startY"].toNumber()},
                          .end = {row["endX"].toNumber(), row["endY"].toNumber()},
                          .time = row["time"].toNumber(),
                          .sameSpeed = row["sameSpeed"].truthy()};
}

// A bonus needs exactly two numbers; a list of any other length, an empty one included, counts as
// no bonus.
std::optional<AbilityRules::Bonus> readBonus(const std::vector<double>& pair) {
    if (pair.size() != 2) return std::nullopt;
    return AbilityRules::Bonus{pair[0], pair[1]};
}

}

// Members are initialised in the order of their declaration, so `config` must stay first: `row`
// has been moved from by the time the others are read.
FigureData::FigureData(Value row)
    : config(std::move(row)),
      scale(config["scale"].numberOr(1)),
      atkDelay(toMicros(config["atkDelay"].toNumber())),
      skillDelay(toMicros(config["skillDelay"].toNumber())) {}

const SkillRules& RuleBook::skill(std::string_view id) {
    return readOnce(skills_, id, [&] { return readSkill(id); });
}

// The item id alone is the key: a second row with the same id gets the rules of the first.
const AbilityRules& RuleBook::ability(const AbilityData& row) {
    return readOnce(abilities_, row.itemId, [&] { return readAbility(row); });
}

const BuffData* RuleBook::buff(std::string_view id) {
    // A missing row is kept too, as nullopt, so its warning is logged once per id and not at every
    // request.
    const auto& buff = readOnce(buffs_, id, [&]() -> std::optional<BuffData> {
        const Value& row = GameData::getItemConfig(id);
        if (row.size() > 0) return BuffData(id, row, GameData::getItemConfig(row["buffType"]));
        logWarning("The buff {} has no row", id);
        return std::nullopt;
    });
    return buff ? &*buff : nullptr;
}

FightCalculator::ChancePerPoint RuleBook::chancePerPoint() {
    const Value& option = SysOption::sys("fight_param_per_unit");
    return {.crit = option["crit"].toNumber(), .dodge = option["dodge"].toNumber()};
}

// The option is nested by team (attackers 0, defenders 1), then by slot, then x before y.
Point RuleBook::slotPlace(Team team, int slot) {
    const Value& place = SysOption::sys("fightpos")[static_cast<int>(team)][slot];
    return {static_cast<double>(place[0].toInt()), static_cast<double>(place[1].toInt())};
}

double RuleBook::slotTaunt(int slot) {
    return SysOption::sys("upMock")[slot].toNumber();
}

SkillRules RuleBook::readSkill(std::string_view id) {
    SkillRules rules{.model = SkillModel(id)};
    const SkillModel& model = rules.model;
    // Neither cast checks its number, so code that switches on these enums must cope with values
    // that have no name.
    rules.type = static_cast<SkillType>(model.skillType);
    rules.pick = static_cast<TargetPick>(model.ai);
    // A row that asks for 500 hits gets 200, and a negative count gives none.
    rules.hits = std::clamp(model.atkTime, 0, kMostHits);
    for (const std::string& buffId : model.buffs) {
        // A buff without a row is left out, so this list can be shorter than the model's and their
        // indexes needn't match.
        if (const BuffData* data = buff(buffId)) rules.buffs.push_back({data, model.getBuffOpenLv(buffId)});
    }
    rules.routine = lookUp(kRoutines, model.atkMode, Routine::Skill);
    // Compares the mode and not the routine: "atk" and "attack" both play Attack, but only "atk"
    // takes the attack delay.
    rules.usesAttackDelay = model.atkMode == kAttackMode;
    rules.delay = toMicros(model.config["delay"].toNumber());
    rules.interval = toMicros(model.interval);
    rules.projectile = readProjectile(model.dandao);
    return rules;
}

AbilityRules RuleBook::readAbility(const AbilityData& row) {
    // An unknown event name gives Never instead of dropping the ability.
    AbilityRules rules{.trigger = lookUp(kAbilityTriggers, row.type, AbilityTrigger::Never),
                       .hitRate = row.hitRate,
                       .damageAddition = readBonus(row.damageAddition),
                       .armorRecover = readBonus(row.armorRecover)};
    for (const auto& [name, amount] : row.changeProp) {
        // Names that aren't writable are skipped here, which keeps derived stats out of the
        // changes.
        if (const auto property = writablePropertyNamed(name)) rules.changes.push_back({*property, amount});
    }
    for (const std::string& buffId : row.buffs) {
        if (const BuffData* data = buff(buffId)) rules.buffs.push_back(data);
    }
    if (rules.isRoleStageSkill() || rules.isHeroStageSkill()) {
        // Points into the skill cache. Reading a skill leads on to buffs but never back to an
        // ability, so this nesting ends.
        rules.stageSkill = &skill(row.skill);
    }
    return rules;
}

}
