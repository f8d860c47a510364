/*
 * Reads a buff's two table rows once into typed fields, so that BuffList can apply the buff
 * without going back to the tables. The helpers turn loose values into numbers, names and enums
 * and fill in defaults, and changesOf() pairs the names in the type row with the amounts in the
 * item row by position. The constructor's initialisers run in the order in which the header
 * declares the fields, so `value`, `upValue` and `property` must stay declared before `changes`,
 * and `replace` before `restartsWhenStacked`.
 */
#include "battle/BuffData.h"

#include <cmath>

#include "battle/BuffEvent.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra {
namespace {

/// A field that is absent, 0 or empty leaves the default.
std::int32_t intOr(const Value& field, std::int32_t fallback) {
    // A row can't ask for 0 this way: a `hitRate` of 0 becomes 100 and a `stack` of 0 becomes 1.
    return field.truthy() ? field.toInt() : fallback;
}

BuffData::Receivers receiversOf(const std::string& target) {
    using enum BuffData::Receivers;
    if (target == "1") return Caster;
    if (target == "2") return Entries;
    if (target == "11") return OwnSide;
    return target == "22" ? EnemySide : Nobody;
}

/// A missing or zero amount stands for the whole part of the list's last one.
double amountAt(const std::vector<double>& amounts, std::size_t position) {
    // With the amounts 2.5, 0 and 7.9, position 0 gives 2.5, position 2 gives 7.9, and position 1
    // or 5 gives 7.
    if (position < amounts.size() && amounts[position] != 0 && !std::isnan(amounts[position])) {
        return amounts[position];
    }
    return amounts.empty() ? 0 : toInt32(amounts.back());
}

/// "up_attackPower" is a percentage of "attackPower".
std::optional<UnitProperty> percentBaseOf(UnitProperty property, std::string_view name) {
    // Hit points take their percentage of the maximum, whatever the second word of the name is.
    if (property == UnitProperty::UpHp) return UnitProperty::MaxHp;
    const auto words = split(name, "_");
    return words.size() > 1 ? propertyNamed(words[1]) : std::nullopt;
}

std::vector<BuffData::Change> changesOf(const std::vector<double>& value, const std::vector<double>& upValue,
                                        const std::vector<std::string>& names) {
    std::vector<BuffData::Change> changes;
    for (std::size_t position = 0; position < names.size(); ++position) {
        const std::string& name = names[position];
        const auto property = writablePropertyNamed(name);
        // A skipped name still uses up its position, so the names after it keep their own amounts.
        if (!property) continue;
        const BuffData::Change change{*property, percentBaseOf(*property, name), amountAt(value, position),
                                      amountAt(upValue, position)};
        // A property that is listed twice is changed twice, both times by its last amount.
        for (auto& earlier : changes) {
            // With 10 and then 20 listed for one property, both entries end up as 20, so a flat
            // buff at level 0 adds 40 a stack.
            if (earlier.property == change.property) earlier = change;
        }
        changes.push_back(change);
    }
    return changes;
}

/// A list of numbers; one 0 when the row gives none.
std::vector<double> amountsOf(const Value& field) {
    // A number that isn't in a list counts as none. The result has at least one element, so
    // amountAt() has a last one to fall back on.
    if (!field.truthy() || !field.isArray()) return {0};
    std::vector<double> amounts;
    for (const Value& amount : field.items()) amounts.push_back(amount.toNumber());
    return amounts.empty() ? std::vector<double>{0} : amounts;
}

std::vector<std::string> namesOf(const Value& field) {
    std::vector<std::string> names;
    if (field.isArray()) {
        for (const Value& name : field.items()) names.push_back(name.toText());
    }
    return names;
}

bool restarts(std::string_view replace) {
    return replace == BuffEvent::Replace_Independent || replace == BuffEvent::Replace_Integrated;
}

}

// With no `replace` given the buff is independent, and so restarts when stacked. A row without
// `benefit` makes a benefit.
BuffData::BuffData(std::string_view id, const Value& row, const Value& type)
    : itemId(id),
      info(row["info"].truthy() ? row["info"].toText() : ""),
      buffType(row["buffType"].truthy() ? row["buffType"].toText() : ""),
      receivers(receiversOf(row["target"].toText())),
      hitRate(intOr(row["hitRate"], 100)),
      times(intOr(row["times"], 1)),
      operateMode(static_cast<Mode>(intOr(row["operateMode"], 1))),
      value(amountsOf(row["value"])),
      upValue(amountsOf(row["upValue"])),
      property(namesOf(type["property"])),
      changes(changesOf(value, upValue, property)),
      dataTrigger(static_cast<BuffTrigger>(intOr(type["dataTrigger"], 1))),
      showTrigger(intOr(type["showTrigger"], 1)),
      stackLimit(intOr(type["stack"], 1)),
      replace(type["replace"].truthy() ? type["replace"].toText() : std::string(BuffEvent::Replace_Independent)),
      restartsWhenStacked(restarts(replace)),
      dissipate(type["dissipate"].looselyEquals("1")),
      restore(type["restore"].looselyEquals("1")),
      repeat(type["repeat"].looselyEquals("1")),
      benefit(!type["benefit"].truthy() || !type["benefit"].looselyEquals("0")),
      antiTimes(propertyNamed(type["antiTimes"].toText())),
      additionTimes(propertyNamed(type["additionTimes"].toText())),
      antiDamage(propertyNamed(type["antiDamage"].toText())),
      additionDamage(propertyNamed(type["additionDamage"].toText())),
      icon(type["icon"].truthy() ? type["icon"].toText() : ""),
      show(type["show"].truthy() ? type["show"].toText() : ""),
      remove(type["remove"].truthy() ? type["remove"].toText() : "") {}

}
