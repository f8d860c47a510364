#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "battle/ActionController.h"
#include "battle/FightItem.h"
#include "battle/FightSkill.h"
#include "battle/HeroSkill.h"
#include "model/fight/FightFormat.h"

namespace veyra {

class BattlePresenter;

/// A side's summoner. It has no hit points and no turns: it casts queued skills and the wave's stage skills, each in
/// a step of its own, with stats drawn from its heroes.
class Player : public FightItem {
public:
    /// The slots: three of the summoner's own skills, two of exclusive pieces, and the dragon's.
    static constexpr int kFirstExclusiveSlot = 3;
    static constexpr int kDragonSlot = 5;
    static constexpr int kSlotCount = 6;

    /// The side's heroes must be on the field, at least one of them. The first three skill records fill the
    /// summoner's own slots, the first two pieces the exclusive ones.
    Player(Battlefield& field, Team team, const ItemRole& role, const std::vector<FightSide::Skill>& roleSkills,
           const std::vector<Value>& exEquips, const std::string& dragon);

    /// Null for an empty slot.
    const RoleSkill* skill(int slot) const;
    /// The summoner's row in "role".
    const Value& config() const { return config_; }
    bool hasFigure() const { return figure_.config.truthy(); }
    /// The hero that stands for the summoner: its own hero of the side, or else the first one, fallen or not.
    const FightHero& getSumHero() const { return sumHero_; }
    /// The model of that hero, whose abilities serve the summoner's casts.
    const FightHeroModel& hero() const;
    /// The side's heroes by slot as they stood when the summoner was built.
    const std::vector<FightHero*>& units() const { return units_; }
    const AbilityList& abilities() const override;

    /// Queues the slot's skill if it is ready and not waiting already. What either side queues automatically presses
    /// the attacker's button of that slot on the screen, so a defender's pick queues the attacker's skill of the slot
    /// too, when that one can be queued.
    void skillReady(int slot, bool automatic);
    /// Queues the first skill that is of use, unless one is queued.
    void checkAutoSkill();
    /// Casts the first queued skill. False if there is none.
    bool doAction();
    /// Empties the queue.
    void recoverSkill();
    /// A hero or pet of the side has cast.
    void checkSkillCds();
    /// The clock has had a turn, so skills that found no target may try again.
    void retryPassedOver() { passedOver_ = {}; }

    /// The figure, if there is one, appears at the first wave, its sound a moment later.
    void appear();
    /// The figure, if there is one, shows that the side has lost.
    void fail();

    /// Rolls the stage skills that the heroes' abilities grant for this wave.
    void initStageSkill();
    /// Lets the summoner's hero cast the next of them. False if none is left.
    bool checkStageSkill();

private:
    struct StageSkill {
        HeroSkill hs;
        std::int32_t multiple;
    };

    void fillSlots(const std::vector<FightSide::Skill>& roleSkills, const std::vector<Value>& exEquips,
                   const std::string& dragon);
    RoleSkill& skillAt(int slot) { return *skills_[static_cast<std::size_t>(slot)]; }
    /// False if the slot's skill can't be queued now.
    bool queue(int slot);
    void perform();
    void finishCast();
    BattlePresenter& buttons(int slot) const;

    Value config_;
    std::vector<FightHero*> units_;
    FightHero& sumHero_;
    std::array<std::unique_ptr<RoleSkill>, kSlotCount> skills_;
    /// The cast of each filled slot, which this unit makes.
    std::array<std::unique_ptr<FightSkill>, kSlotCount> fightSkills_;
    std::array<bool, kSlotCount> passedOver_{};
    std::vector<int> readySkills_;
    PendingId id_;
    std::optional<int> castingSlot_;
    FightSkill* cast_ = nullptr;

    /// The stage skills of this wave, in casting order.
    std::vector<StageSkill> abilitySkillInfo_;
    std::size_t stageSkillsCast_ = 0;
};

}
