#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BuffEvent.h"
#include "battle/UnitProperty.h"
#include "support/Value.h"

namespace veyra {

/// A row of "buffItem" together with the row of its "buffType".
struct BuffData {
    enum class Receivers { Nobody, Caster, Entries, OwnSide, EnemySide };
    enum class Mode : std::int32_t { Flat = 1, Percent = 2 };

    /// One property that the buff changes, by `value + level * upValue` a stack.
    struct Change {
        UnitProperty property;
        /// What a percentage is taken of.
        std::optional<UnitProperty> percentBase;
        double value = 0;
        double upValue = 0;
    };

    BuffData(std::string_view id, const Value& row, const Value& type);

    std::string itemId;
    /// The description; no rule reads it.
    std::string info;
    /// The id of the "buffType" row.
    std::string buffType;
    Receivers receivers;
    std::int32_t hitRate;
    std::int32_t times;
    Mode operateMode;
    /// The amounts by position in `property`, and what each level adds to them, as the row gives them.
    std::vector<double> value;
    std::vector<double> upValue;
    /// The names of the unit's properties that it changes, as its type gives them.
    std::vector<std::string> property;
    /// What `property`, `value` and `upValue` come to on a unit, names it lacks left out.
    std::vector<Change> changes;

    BuffTrigger dataTrigger;
    /// Held as the table gives it; nothing acts on it.
    std::int32_t showTrigger;
    std::int32_t stackLimit;
    /// How a new application joins the one carried, compared as text: "1" and "2" start its count anew.
    std::string replace;
    /// Applying it again starts its count anew.
    bool restartsWhenStacked;
    /// It can be cleansed, and ends at death and with the wave.
    bool dissipate;
    /// Its changes are undone when it ends.
    bool restore;
    /// It acts at every trigger, not only at the first.
    bool repeat;
    bool benefit;

    /// The carrier's property that shortens it and the caster's that lengthens it.
    std::optional<UnitProperty> antiTimes;
    std::optional<UnitProperty> additionTimes;
    /// The carrier's property that weakens it and the caster's that strengthens it, in percent.
    std::optional<UnitProperty> antiDamage;
    std::optional<UnitProperty> additionDamage;

    std::string icon;
    /// The "buffState" clips that go on when it starts and come off when it ends.
    std::string show;
    std::string remove;
};

}
