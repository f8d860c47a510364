#pragma once

#include "model/hero/HeroData.h"
#include "model/hero/HeroRareData.h"
#include "model/hero/HeroStarData.h"
#include "model/hero/HeroTrainData.h"
#include "model/skill/AbilityData.h"
#include "model/skill/SkillModel.h"
#include "support/Object.h"

namespace veyra {

class EquipModel;
class RolePropUpModel;

/// The state of one hero on top of its template, and the formula that turns both into properties and power.
class HeroProperty : public HeroData {
public:
    static constexpr std::size_t kEquipSlots = 5;

    /// Takes a global id, or a plain hero id for a hero that nobody owns.
    explicit HeroProperty(std::string_view id) : HeroProperty("HeroProperty", id) {}
    virtual ~HeroProperty() = default;

    /// Applies the keys that a server record holds and recomputes the hero. Training is the exception: a record
    /// without it untrains the hero. The properties take the upgrades given, else the owner's; the abilities are
    /// always the owner's.
    virtual void update(const Value& record, const RolePropUpModel* upgrades = nullptr);
    /// Recomputes `props` and `power`, with the upgrades given, else with the owner's.
    void calProp(const RolePropUpModel* upgrades = nullptr);

    int exp() const { return exp_; }
    /// Also finds the level, which never passes the owner's.
    void setExp(int exp);
    /// The experience at which the current level ends.
    int expLimit() const { return expLimit_; }
    /// The progress through the current level, in percent.
    int expIndex() const;
    /// The experience that the hero gives when it is fed to another.
    int swallowExp() const;

    int lv() const { return lv_; }
    /// Sets every property that has growth to the template's value at that level, until calProp() runs.
    void setLv(int level);

    int ava() const { return ava_; }
    /// Picks an avatar of the template, and takes its skills at level 0.
    void setAva(int index);
    /// Takes the normal attack and the skills of the avatar, the skills at level 0.
    void initSkills();
    /// The avatar's row, read afresh; an empty row if the template has no avatars.
    Value avaConfig() const;

    /// The global id of the piece in that slot; empty for a free slot and for one that the hero doesn't have.
    std::string equipAt(std::size_t slot) const { return slot < equips.size() ? equips[slot] : std::string(); }

    /// Whether so many attribute books used open a new phase, which adds a secondary property: 20, 60, 120, 200 and
    /// so on.
    static bool isBookPhase(int books);

    std::string globalId;  ///< Empty for a hero built from a plain id.
    bool isPlayerOwn = false;
    bool onLock = false;
    bool onForm = false;                 ///< Stands in the normal formation of some summoner.
    Value serverData = Value::object();  ///< The last record, from which screens build copies.

    HeroStarData starData{initStar};
    HeroRareData rareData{initRare, initRare};
    HeroTrainData trainData;
    int bookNum = 0;      ///< Attribute books used.
    int bookUp = 0;       ///< The stage that they reach.
    int nextBookNum = 0;  ///< The books that the next stage takes.
    std::vector<std::string> equips = std::vector<std::string>(kEquipSlots);
    ItemAmounts hExpBuff;  ///< The experience gained from each VIP skill.

    std::optional<SkillModel> normalAtk;
    std::vector<SkillModel> skills;
    std::vector<int> skillLvs;
    /// Those of the worn pieces in slot order, then those of the account upgrades by id.
    const std::vector<ActionAbility>& getAbilitys() const { return abilitys_; }

    /// The battle extras. A hero has none of its own: a battle unit copies these and changes only its copies.
    static constexpr int xixue() { return 0; }
    static constexpr int fenlie() { return 0; }
    static constexpr int comboDamage() { return 0; }
    static constexpr int damageResistance() { return 0; }
    static constexpr int poisonDamageResistance() { return 0; }
    static constexpr int bloodDamageResistance() { return 0; }
    static constexpr int fireDamageResistance() { return 0; }
    static constexpr double execute() { return 0; }
    static constexpr double dizzyTimesResistance() { return 0; }
    static constexpr double freezeTimesResistance() { return 0; }
    static constexpr double silenceTimesResistance() { return 0; }
    static constexpr double dizzyTimesStrengthen() { return 0; }
    static constexpr double freezeTimeStrengthen() { return 0; }
    static constexpr double silenceTimesStrengthen() { return 0; }
    static constexpr double poisonDamageStrengthen() { return 0; }
    static constexpr double bloodDamageStrengthen() { return 0; }
    static constexpr double fireDamageStrengthen() { return 0; }

    Properties props;
    int power = 0;

protected:
    /// A record built on this one names its own class when the row is missing.
    HeroProperty(std::string_view recordName, std::string_view id);

    // What a hero takes from its owner: the player, unless it is a FightHeroModel.
    virtual int ownerLevel() const;
    virtual const RolePropUpModel& ownerUpgrades() const;
    virtual Ref<const EquipModel> findEquip(std::string_view equipId) const;

    // The terms of the formula that come from outside the hero.
    /// What the worn pieces add to a property, cut to a whole number after each piece; the base does not enter it.
    virtual int getEquipProp(Prop prop, int base) const;
    /// What the upgrades add to a property: a percentage of its base, floored, and a flat amount.
    int getRoleProp(Prop prop, int base, const RolePropUpModel& upgrades) const;
    /// Appends the abilities that the owner's account upgrades grant.
    virtual void initRoleAbilitys();

private:
    friend struct HeroFormula;

    std::vector<Ref<const EquipModel>> wornEquips() const;
    void setBooks(int count);
    void updateStar(const Value& record);
    void rebuildAbilities();

    int exp_ = 0;
    int expLimit_ = 0;
    int lv_ = integer("lv");
    int ava_ = 0;
    std::vector<ActionAbility> abilitys_;
    /// The pieces worn while calProp() runs, looked up once for all the properties.
    std::vector<Ref<const EquipModel>> worn_;
};

}
