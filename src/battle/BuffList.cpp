/*
 * Keeps the buffs that one unit carries and changes its properties through them. initBuff() adds
 * or stacks a buff; checkBuff() then counts those of a trigger, and count() either lets act()
 * change the unit or has clear() end the buff. An ended buff is marked and stays in `buffs_` until
 * the next initBuff() removes it, so a loop over the list survives a buff that ends in the middle
 * of it.
 */
#include "battle/BuffList.h"

#include <algorithm>

#include "battle/Battlefield.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

double wholeValueOf(const FightItem& unit, std::optional<UnitProperty> property) {
    return property ? toInt32(unit.stats()[*property]) : 0;
}

}

// A buff is known by the address of its data, which must outlive it. One already carried keeps its
// level and caster. The result points into the list, so don't hold it past the next call.
const BuffList::BuffItem& BuffList::initBuff(const BuffData& data, std::int32_t level, const FightItem& caster,
                                             std::int32_t multiple) {
    std::erase_if(buffs_, [](const BuffItem& buff) { return buff.ended; });
    const auto carried = std::ranges::find(buffs_, &data, &BuffItem::data);
    if (carried == buffs_.end()) {
        const BuffItem& added = buffs_.emplace_back(data, level, caster, targetItem_, multiple);
        field_.presenter->buffAdded(targetItem_, data);
        return added;
    }
    carried->stackCount = std::min(carried->stackCount + multiple, data.stackLimit);
    if (data.restartsWhenStacked) carried->resetExpire();
    return *carried;
}

void BuffList::checkBuff(BuffTrigger trigger) {
    using enum BuffTrigger;
    for (BuffItem& buff : buffs_) {
        if (buff.ended) continue;
        if (buff.data->dataTrigger == trigger) count(buff);
        // An after-attack buff ends with its last count rather than at the trigger after it, and nothing prolongs it.
        const bool endsEarly = buff.data->dataTrigger == Trigger_AfterAttack &&
                               (trigger == Trigger_AfterAttack || trigger == Trigger_AtOnce);
        if (endsEarly && buff.expire >= buff.data->times) clear(buff);
    }
}

void BuffList::clearBuff(bool benefit) {
    for (BuffItem& buff : buffs_) {
        if (buff.data->benefit == benefit && buff.data->dissipate) clear(buff);
    }
}

void BuffList::clearDispellable() {
    clearBuff(true);
    clearBuff(false);
}

void BuffList::clearSummoningBuff() {
    const auto carried = std::ranges::find(buffs_, summoningBuff_, &BuffItem::data);
    if (carried != buffs_.end()) clear(*carried);
}

std::int32_t BuffList::stackCount(std::string_view id) const {
    for (const BuffItem& buff : buffs_) {
        if (!buff.ended && buff.data->itemId == id) return buff.stackCount;
    }
    return 0;
}

void BuffList::count(BuffItem& buff) {
    const BuffData& data = *buff.data;
    const double added = wholeValueOf(*buff.castItem, data.additionTimes);
    const double resisted = wholeValueOf(targetItem_, data.antiTimes);
    // From an `expire` of 0, with `times` 2 and 1 more from the caster, the buff counts at three
    // triggers and ends at the fourth, where 3 - 3 is 0. A resistance of 3 ends it at the first,
    // before it has acted.
    if (data.times + added - (buff.expire + resisted) <= 0) return clear(buff);

    ++buff.expire;
    if (buff.casted && !data.repeat) return;
    buff.casted = true;
    // `casted` is set by now, so a harmful buff without `repeat` that meets an untouchable carrier
    // isn't tried again at the next count.
    if (data.benefit || !targetItem_.stats().untouchable()) act(buff);
}

void BuffList::act(BuffItem& buff) {
    const BuffData& data = *buff.data;
    const double strengthened = wholeValueOf(*buff.castItem, data.additionDamage);
    const double resisted = wholeValueOf(targetItem_, data.antiDamage);
    for (const BuffData::Change& change : data.changes) {
        double amount = amountOf(buff, change);
        // Fractions are cut after each step: 15 strengthened by 50 percent is 22.5, so 22, and
        // that resisted by 10 percent is 19.8, so 19.
        amount = toInt32(amount * strengthened / 100 + amount);
        amount = toInt32(amount - amount * resisted / 100);
        if (change.property == UnitProperty::UpHp) amount = targetItem_.checkAbsorb(amount);

        targetItem_.add(change.property, amount);
        if (change.property == UnitProperty::Summoning) summoningBuff_ = &data;
        if (data.restore) record(buff, change.property, amount);
        if (change.property == UnitProperty::UpHp) {
            field_.hits.add(amount);
            field_.presenter->buffChangedHp(targetItem_, toInt32(amount));
            targetItem_.checkHeroHp();
            targetItem_.setShowHp(targetItem_.stats().hp());
        }
    }
}

double BuffList::amountOf(const BuffItem& buff, const BuffData::Change& change) const {
    const double singlePower = buff.singlePower(change);
    if (buff.data->operateMode == BuffData::Mode::Flat) return toInt32(singlePower * buff.stackCount);
    if (buff.data->operateMode != BuffData::Mode::Percent) return 0;
    if (!change.percentBase) {
        logDebug("The buff {} takes a percentage of a property that units don't have", buff.data->itemId);
        return 0;
    }
    // One stack of 5 percent of 333 is 16.65 and rounds to 17, while a flat amount is cut: 12.5 at
    // three stacks gives 37.
    return toInt32(roundHalfUp(targetItem_.stats()[*change.percentBase] * singlePower * buff.stackCount / 100));
}

// Repeated acts add up in one entry per property: three of -10 leave -30, and clear() gives 30
// back.
void BuffList::record(BuffItem& buff, UnitProperty property, double amount) {
    for (auto& [changed, total] : buff.changeValue) {
        if (changed != property) continue;
        total += amount;
        return;
    }
    buff.changeValue.emplace_back(property, amount);
}

void BuffList::clear(BuffItem& buff) {
    // Marked first, so a second call for the same buff, even from within the calls below, does
    // nothing and no change is undone twice.
    if (std::exchange(buff.ended, true)) return;
    field_.presenter->buffEnding(targetItem_, *buff.data);
    for (const auto& [property, total] : buff.changeValue) targetItem_.add(property, -total);
    field_.presenter->buffRemoved(targetItem_, *buff.data);
}

}
