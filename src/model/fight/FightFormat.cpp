/*
 * Parses fight data into two sides and answers a battle's questions about heroes, skills, pictures
 * and maps. The constructor reads each side's summoner, skills and exclusive pieces, places the
 * attacker's skills in slots and then has the hero waves built from the formation. The lookups for
 * skeletons and atlases walk those waves or the lists of skill ids. The background of a wave is
 * worked out from the map list at each call.
 */
#include "model/fight/FightFormat.h"

#include <algorithm>
#include <functional>

#include "config/GameData.h"
#include "model/ValueReaders.h"
#include "model/fight/EquipInfo.h"
#include "model/fight/RoleSkillInfo.h"
#include "model/hero/FightHeroModel.h"
#include "model/skill/SkillModel.h"

namespace veyra {
namespace {

/// The account upgrade that counts full rounds of gems in an exclusive piece.
constexpr std::string_view kGrooveUpgrade = "402013";
constexpr int kGrooveCount = 5;
constexpr std::size_t kRoleSkillSlots = 3;

/// The last piece alone decides. A closed groove, which has a count below 0, is as good as an empty one.
double grooveBonusOf(const Value& pieces) {
    double bonus = 0;
    for (const Value& piece : pieces.items()) {
        const Value& stones = piece["stone"];
        // A piece without a list of stones leaves the bonus of the piece before it in place.
        if (!stones.isArray()) continue;
        // The lowest of the five grooves counts: 3, 2, 4, 2, 5 give 2. With one groove at -1 the
        // lowest is -1, which the return raises to 0.
        bonus = stones[0].toNumber();
        for (int groove = 1; groove < kGrooveCount; ++groove) bonus = std::min(bonus, stones[groove].toNumber());
    }
    return std::max(0.0, bonus);
}

// Adds the pieces' bonus to the count that the record already has for this upgrade. It has to
// happen before ItemRole reads the record, since the upgrade model is built there: a count of 2
// and a bonus of 3 reach it as 5.
Value withGrooveBonus(Value role, const Value& pieces) {
    // A missing record has to stay missing, because ItemRole builds no upgrade model for it.
    if (!role.isObject() || pieces.items().empty()) return role;
    const double count = role["propUp"][kGrooveUpgrade].toNumber() + grooveBonusOf(pieces);
    role.edit("propUp").set(kGrooveUpgrade, count);
    return role;
}

/// Sorted, because the order of keys doesn't survive storing and sending a fight.
std::vector<FightSide::Skill> readSkills(const Value& levels) {
    std::vector<FightSide::Skill> skills;
    for (const auto& [id, level] : levels.sortedMembers()) skills.push_back({id, level.toInt()});
    return skills;
}

std::vector<std::string> skillIdsOf(const Value& list) {
    std::vector<std::string> ids;
    for (const Value& levels : list.items()) {
        for (const auto& skill : readSkills(levels)) ids.push_back(skill.id);
    }
    return ids;
}

// Puts each skill at the position that it has in the summoner's row. With a row of A, B, C and the
// skills A and C, the slots become A, free, C.
std::vector<FightSide::Skill> inSummonerSlots(const std::vector<FightSide::Skill>& skills, const std::string& sid) {
    const std::vector<std::string> order = readTexts(GameData::getItemConfig(sid)["skills"]);
    std::vector<FightSide::Skill> slots(kRoleSkillSlots);
    for (const auto& skill : skills) {
        const auto slot = static_cast<std::size_t>(std::ranges::find(order, skill.id) - order.begin());
        // For a skill that the row doesn't list, find gives the end, so the slot equals the row's
        // length and the skill is dropped. The smaller of both sizes is needed for short rows:
        // with a row of two, an unlisted skill would otherwise land in slot 2.
        if (slot < std::min(order.size(), slots.size())) slots[slot] = skill;
    }
    return slots;
}

/// One side's parts of the parsed fight data.
struct SideParts {
    // These are references, so the parsed parts must live until readSide has returned.
    const Value& roleSkills;
    const Value& exSkills;
    const Value& equips;
    const Value& pieces;
};

// Leaves the waves empty, as initAllModes fills them once both sides are read.
FightSide readSide(const Value& data, std::string_view key, const SideParts& parts) {
    FightSide side{.role = ItemRole(withGrooveBonus(data["roleInfo"][key], parts.pieces)),
                   .roleSkills = readSkills(parts.roleSkills[0]),
                   .exSkills = readSkills(parts.exSkills[0]),
                   .exEquips = {parts.pieces.items().begin(), parts.pieces.items().end()},
                   .dragon = textOr(data["dragon"][key]),
                   .listedRoleSkills = skillIdsOf(parts.roleSkills),
                   .listedExSkills = skillIdsOf(parts.exSkills)};
    return side;
}

}

// Members are initialised in the order of their declaration, and the map ids are read from
// fightConfig_, so fightConfig_ must stay declared before mapIds_.
FightFormat::FightFormat(const Value& data, FightType type, bool isAuto)
    : type_(type),
      isAuto_(isAuto),
      seed_(static_cast<std::uint32_t>(data["vTag"].toInt())),
      fightConfig_(GameData::getItemConfig(data["fightId"])),
      mapIds_(readInts(fightConfig_["maps"])),
      form_(data["form"]),
      equips_(data["equip"]),
      fightTag_(data["fightTag"].toText()) {
    const RoleSkillInfo roleSkills(data["roleSkill"]);
    const RoleSkillInfo exSkills(data["exSkills"]);
    const EquipInfo pieces(data["exEq"]);
    atk_ = readSide(data, "atk", {roleSkills.atk, exSkills.atk, equips_.atk, pieces.atk});
    def_ = readSide(data, "def", {roleSkills.def, exSkills.def, equips_.def, pieces.def});
    // Needs the summoner's id, which readSide has just set. The defender's skills stay sorted by
    // id.
    atk_.roleSkills = inSummonerSlots(atk_.roleSkills, atk_.role.sid);
    // Comes last because every hero is built with the role of its side.
    initAllModes();
}

// Replaces the waves as a whole, so a reference to a built wave taken earlier from getAtkHeros or
// getDefHeros is no longer valid afterwards.
void FightFormat::initAllModes() {
    atk_.waves = buildWaves(form_.atk, atk_.role, equips_.atk, fightTag_);
    def_.waves = buildWaves(form_.def, def_.role, equips_.def, fightTag_);
}

const HeroWave& FightFormat::waveOf(const FightSide& side, int wave) {
    // Static because a reference to it is returned, which has to outlive the call.
    static const HeroWave none;
    return wave >= 0 && wave < std::ssize(side.waves) ? side.waves[static_cast<std::size_t>(wave)] : none;
}

namespace {

using Names = std::vector<std::string>;

// The getter comes in as a member pointer, so that one loop serves both the skeletons and the
// atlases.
Names sourcesOf(const HeroWave& wave, const Names& (HeroSource::*source)() const) {
    Names names;
    for (const auto& hero : wave) {
        // A free seat is an empty reference and can't be asked for its sources.
        if (!hero) continue;
        const auto& listed = std::invoke(source, *hero);
        names.insert(names.end(), listed.begin(), listed.end());
    }
    return names;
}

Names allSourcesOf(const FightSide& side, const Names& (HeroSource::*source)() const) {
    Names names;
    for (const auto& wave : side.waves) {
        for (auto& name : sourcesOf(wave, source)) names.push_back(std::move(name));
    }
    return names;
}

Names skillSourcesOf(const std::vector<std::string>& ids) {
    Names names;
    for (const auto& id : ids) {
        // A free slot has no id and so no skill row to look up.
        if (id.empty()) continue;
        for (auto& name : SkillModel(id).source()) names.push_back(std::move(name));
    }
    return names;
}

Names joined(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}

Names FightFormat::getAtkAvas(int wave) const {
    return sourcesOf(waveOf(atk_, wave), &HeroSource::avaSource);
}

Names FightFormat::getDefAvas(int wave) const {
    return sourcesOf(waveOf(def_, wave), &HeroSource::avaSource);
}

Names FightFormat::getAllAtkAvas() const {
    return allSourcesOf(atk_, &HeroSource::avaSource);
}

Names FightFormat::getAllDefAvas() const {
    return allSourcesOf(def_, &HeroSource::avaSource);
}

Names FightFormat::getAtkSkillSource(int wave) const {
    return sourcesOf(waveOf(atk_, wave), &HeroSource::pngSource);
}

Names FightFormat::getDefSkillSource(int wave) const {
    return sourcesOf(waveOf(def_, wave), &HeroSource::pngSource);
}

Names FightFormat::getAllAtkSkillSources() const {
    return allSourcesOf(atk_, &HeroSource::pngSource);
}

Names FightFormat::getAllDefSkillSources() const {
    return allSourcesOf(def_, &HeroSource::pngSource);
}

Names FightFormat::getRoleSkillSource() const {
    return joined(skillSourcesOf(atk_.listedRoleSkills), skillSourcesOf(def_.listedRoleSkills));
}

Names FightFormat::getExSkillSource() const {
    return joined(skillSourcesOf(atk_.listedExSkills), skillSourcesOf(def_.listedExSkills));
}

std::vector<std::string> FightFormat::getFightBGSource() const {
    std::vector<std::string> sources;
    for (const auto mapId : mapIds_) {
        const Value source = GameData::getItemConfig(mapId)["source"];
        // Compares textures, not map ids, since two map rows may name the same one. A row without
        // a texture adds nothing.
        if (source.truthy() && std::ranges::count(sources, source.toText()) == 0) sources.push_back(source.toText());
    }
    return sources;
}

// Replays the waves from the first, because the mirroring depends on how long a map has stayed.
// Maps 7, 7, 9 give 7, 7 mirrored, 9, and for waves 3 and 4, which are past the list, 9 mirrored
// and 9 plain.
FightBackground FightFormat::getFightBG(int wave) const {
    if (mapIds_.empty()) return {};
    FightBackground background{mapIds_.front()};
    // A negative wave is treated as wave 0; without the clamp the cast would turn it into a huge
    // count.
    for (std::size_t index = 1; index <= static_cast<std::size_t>(std::max(wave, 0)); ++index) {
        // The size check has to come first, as it guards the index after it.
        const bool stays = index >= mapIds_.size() || mapIds_[index] == background.mapId;
        background = stays ? FightBackground{background.mapId, !background.mirrored} : FightBackground{mapIds_[index]};
    }
    return background;
}

}
