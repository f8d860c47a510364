#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/BuffData.h"

namespace veyra {

struct Battlefield;
class FightHero;
class FightItem;

/// The buffs that one hero carries: at most one of each id, visited in the order of their first application.
class BuffList {
public:
    /// A buff as it was given: its rows, the level of the skill that gave it and how far it has run.
    struct BuffModel {
        const BuffData* data;
        std::int32_t level;
        /// The triggers counted so far.
        std::int32_t expire = 0;
        bool casted = false;
        /// What it has added, to be taken back at its end.
        std::vector<std::pair<UnitProperty, double>> changeValue;

        /// What one stack adds to the changed property.
        double singlePower(const BuffData::Change& change) const { return change.value + level * change.upValue; }
        void resetExpire() { expire = 0; }
    };

    /// A buff on its carrier.
    struct BuffItem : BuffModel {
        BuffItem(const BuffData& data, std::int32_t level, const FightItem& caster, const FightHero& carrier,
                 std::int32_t multiple = 1)
            : BuffModel{&data, level}, castItem(&caster), targetItem(&carrier), stackCount(multiple) {}

        const FightItem* castItem;
        /// The hero that carries it.
        const FightHero* targetItem;
        std::int32_t stackCount;
        /// One buff can end another in mid-visit, so an ended one stays in the list until the next is added.
        bool ended = false;
    };

    BuffList(Battlefield& field, FightHero& carrier) : field_(field), targetItem_(carrier) {}

    /// Adds the buff, or stacks it on the one that is there, which keeps its level and its caster. Gives the buff
    /// carried under its id.
    const BuffItem& initBuff(const BuffData& data, std::int32_t level, const FightItem& caster, std::int32_t multiple);
    /// Lets the buffs of that moment count, and act or end.
    void checkBuff(BuffTrigger trigger);

    /// Ends the dispellable buffs of one kind.
    void clearBuff(bool benefit);
    /// Ends all dispellable buffs, the helpful ones first.
    void clearDispellable();
    /// Ends the buff that last summoned a pet.
    void clearSummoningBuff();

    /// How many stacks of the buff are carried.
    std::int32_t stackCount(std::string_view id) const;

private:
    void count(BuffItem& buff);
    void act(BuffItem& buff);
    double amountOf(const BuffItem& buff, const BuffData::Change& change) const;
    static void record(BuffItem& buff, UnitProperty property, double amount);
    void clear(BuffItem& buff);

    Battlefield& field_;
    /// The carrier.
    FightHero& targetItem_;
    std::vector<BuffItem> buffs_;
    const BuffData* summoningBuff_ = nullptr;
};

}
