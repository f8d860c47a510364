/*
 * Keeps one hero's state and turns it into properties, power, skills and abilities. A server
 * record enters through update(), which stores the keys it finds, rebuilds the abilities and ends
 * in calProp(). That hands the hero to computeProperties(), which calls back for the terms of
 * equipment and upgrades. Level cap, upgrades and pieces come through virtual methods, so a
 * subclass can give the hero another owner.
 */
#include "model/hero/HeroProperty.h"

#include <algorithm>
#include <cmath>

#include "config/GameData.h"
#include "config/SysOption.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "model/GlobalId.h"
#include "model/ValueReaders.h"
#include "model/hero/HeroFormula.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr std::string_view kLevelTable = "heroExp";

}

HeroProperty::HeroProperty(std::string_view recordName, std::string_view id)
    : HeroData(recordName, GlobalId(id).id), globalId(GlobalId::ifIndexed(id)) {
    // Gives the hero its first avatar's attack and skills before any record arrives.
    setAva(0);
}

// The order matters: experience sets the level and the level's attribute values before calProp()
// reads them, and the avatar is settled before the skills get their levels.
void HeroProperty::update(const Value& record, const RolePropUpModel* upgrades) {
    serverData = record;
    if (const auto& books = record["bk"]; !books.isNull()) setBooks(books[0].toInt());
    updateStar(record);
    if (const auto& exp = record["exp"]; !exp.isNull()) setExp(exp.toInt());
    if (const auto& boosts = record["hExpBuff"]; isMap(boosts)) hExpBuff = readItemAmounts(boosts);
    if (const auto& worn = record["eq"]; worn.isArray()) equips = readSlotIds(worn);
    if (const auto& levels = record["sk"]; levels.isArray()) skillLvs = readInts(levels);
    if (const auto& lock = record["lock"]; !lock.isNull()) onLock = lock.truthy();
    if (const auto& rare = record["rare"]; !rare.isNull()) {
        rareData = HeroRareData(rare.toText(), initRare);
        setAva(rareData.avaIdx);
    }
    // Comes after the rarity, whose avatar it overrides.
    if (const auto& avatar = record["avaTest"]; avatar.numberOr(-1) >= 0) setAva(avatar.toInt());
    trainData = HeroTrainData(record);

    rebuildAbilities();
    // setAva() may have rebuilt the skills at level 0, so the stored levels are applied on each
    // update, even when the record brings none. A skill beyond the list gets 0.
    for (std::size_t i = 0; i < skills.size(); ++i) skills[i].lv = i < skillLvs.size() ? skillLvs[i] : 0;
    calProp(upgrades);
}

void HeroProperty::calProp(const RolePropUpModel* upgrades) {
    // getEquipProp() reads worn_, so it must be filled before the formula runs.
    worn_ = wornEquips();
    props = computeProperties(*this, upgrades ? *upgrades : ownerUpgrades());
    power = computePower(props);
    worn_.clear();
}

// Stops at the first row whose limit lies above the experience, or at the owner's level. With
// limits 100 and 300, an experience of 100 already falls in the second row. Past the table's end
// the last row holds.
void HeroProperty::setExp(int exp) {
    exp_ = exp;
    const int cap = ownerLevel();
    const Value* reached = nullptr;
    for (const auto& row : GameData::getItems(kLevelTable)) {
        reached = &row;
        if (row["lv"].toInt() >= cap || exp < row["limit"].toNumber()) break;
    }
    if (!reached) return;
    setLv((*reached)["lv"].toInt());
    expLimit_ = (*reached)["limit"].toInt();
}

// Measures from the previous row's limit: with limits 100 and 300, an experience of 150 gives 50 /
// 200, so 25. Beyond the last limit it is 100, and with an empty table 0.
int HeroProperty::expIndex() const {
    double start = 0;
    int percent = 0;
    for (const auto& row : GameData::getItems(kLevelTable)) {
        const double limit = row["limit"].toNumber();
        if (exp_ == limit) return lv_ <= ownerLevel() ? 0 : 100;
        if (exp_ < limit) return toInt32((exp_ - start) / (limit - start) * 100);
        start = limit;
        percent = 100;
    }
    return percent;
}

// Adds as double, so the sum cannot overflow int before the cut.
int HeroProperty::swallowExp() const {
    return toInt32(static_cast<double>(HeroData::swallowExp) + exp_);
}

// Base 10 with growth 2 gives 18 at level 5. A property without positive growth keeps its current
// value.
void HeroProperty::setLv(int level) {
    lv_ = level;
    for (const auto prop : kAllProps) {
        if (growth[prop] > 0) props[prop] = base[prop] + (level - 1.0) * growth[prop];
    }
}

// Without avatars the index is stored but attack and skills stay as they were.
void HeroProperty::setAva(int index) {
    ava_ = index;
    if (!avaList.empty()) initSkills();
}

void HeroProperty::initSkills() {
    const auto avatar = avaConfig();
    normalAtk.emplace(avatar["normalAtk"].toText());
    skills.clear();
    for (const auto& skillId : readTexts(avatar["skills"])) skills.emplace_back(skillId, 0);
}

// Clamps on reading, as ava_ holds the index unchecked: index 7 of three avatars reads the third.
Value HeroProperty::avaConfig() const {
    if (avaList.empty()) return Value::object();
    return GameData::getItemConfig(avaList[std::clamp<std::ptrdiff_t>(ava_, 0, std::ssize(avaList) - 1)]);
}

int HeroProperty::ownerLevel() const {
    return GameConfig::instance().role.expData.lv;
}

const RolePropUpModel& HeroProperty::ownerUpgrades() const {
    return GameConfig::instance().role.propUp;
}

Ref<const EquipModel> HeroProperty::findEquip(std::string_view equipId) const {
    return DataHelper::getEquipById(equipId);
}

int HeroProperty::getEquipProp(Prop prop, int /*base*/) const {
    int total = 0;
    for (const auto& equip : worn_) total = toInt32(total + equip->props[prop]);
    return total;
}

// Base 255 at a rate of 10 percent with a flat 5 gives floor(25.5) + 5 = 30.
int HeroProperty::getRoleProp(Prop prop, int base, const RolePropUpModel& upgrades) const {
    return toInt32(std::floor(static_cast<double>(base) * upgrades.rate(prop) / 100) + upgrades.getProperty(prop));
}

// Drops free slots and ids that findEquip() can't resolve, so callers need no null check.
std::vector<Ref<const EquipModel>> HeroProperty::wornEquips() const {
    std::vector<Ref<const EquipModel>> worn;
    for (const auto& equipId : equips) {
        if (equipId.empty()) continue;
        if (auto equip = findEquip(equipId)) worn.push_back(std::move(equip));
    }
    return worn;
}

bool HeroProperty::isBookPhase(int books) {
    if (books < 0) return false;
    // The phases begin at 10 k (k + 1); the square root finds k but for rounding, so its neighbours are tried too.
    const auto k = static_cast<int>(std::floor((std::sqrt(1.0 + 0.4 * books) - 1) / 2));
    // For 60 books the root is 5 and k is 2, and 10 * 2 * 3 matches. The product is long long to
    // keep it from overflowing.
    for (int near = std::max(0, k - 1); near <= k + 1; ++near) {
        if (10LL * near * (near + 1) == books) return true;
    }
    return false;
}

// Expects ascending stages. With 10, 30 and 60, a count of 30 has reached stage 2 and the next
// takes 60. Without stages only bookNum changes.
void HeroProperty::setBooks(int count) {
    bookNum = count;
    const auto stages = readNumbers(SysOption::sys("bookUp"));
    if (stages.empty()) return;
    const auto next = std::ranges::find_if(stages, [&](double needed) { return count < needed; });
    if (next != stages.end()) {
        bookUp = static_cast<int>(next - stages.begin());
        nextBookNum = toInt32(*next);
    } else {
        // Past the last stage, each further multiple of its count is one more.
        bookUp = toInt32(static_cast<double>(stages.size() - 1) + count / stages.back());
        // Stays at the last stage's count: with a last stage of 60, the third, 120 books give
        // bookUp 2 + 2 = 4 and still 60 here.
        nextBookNum = toInt32(stages.back());
    }
}

// A record with neither key leaves the star untouched; a star id alone starts that star afresh,
// without calling its update().
void HeroProperty::updateStar(const Value& record) {
    const auto& starId = record["es"];
    const auto& flags = record["jhjd"];
    if (starId.isNull() && !flags.isArray()) return;
    std::vector<bool> active;
    for (const auto& putIn : flags.items()) active.push_back(putIn.truthy());
    // Without a new star the materials apply to a fresh record of the star held, so that a record sent twice does not
    // add them twice.
    starData = HeroStarData(starId.isNull() ? starData.id : starId.toText());
    if (flags.isArray()) starData.update(std::move(active));
}

// Looks the pieces up itself, because worn_ is filled only during calProp(). Clearing first keeps
// repeated updates from piling up abilities.
void HeroProperty::rebuildAbilities() {
    abilitys_.clear();
    for (const auto& equip : wornEquips()) {
        if (equip->equipSkill) abilitys_.push_back(*equip->equipSkill);
    }
    initRoleAbilitys();
}

void HeroProperty::initRoleAbilitys() {
    const auto& granted = ownerUpgrades().abilitys();
    abilitys_.insert(abilitys_.end(), granted.begin(), granted.end());
}

}
