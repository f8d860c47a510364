#pragma once

#include "model/PropData.h"

namespace veyra {

/// The trained values in the order of the training sheet: six rates, then four expert steps.
inline constexpr std::array kTrainedProps{Prop::AttackPower, Prop::Defence,      Prop::Hp,   Prop::BreakArmor,
                                          Prop::MagicPower,  Prop::MagicDefence, Prop::Crit, Prop::Dodge,
                                          Prop::Tenacity,    Prop::Speed};
inline constexpr std::size_t kTrainedRates = 6;

/// What training has given a hero, and what the next training takes.
struct HeroTrainData {
    /// Reads the training keys of a hero's server record.
    explicit HeroTrainData(const Value& record = {});

    int trainCount = 0;
    /// A fraction of the value for the scaled properties; whole steps for crit, dodge, tenacity and speed.
    Properties gain;

    /// The gold that the next training costs: each whole rate trained so far adds 300,000, cut to whole gold rate by
    /// rate.
    int cost() const;
    /// The trainings left to the next expert step when so many are done: one comes with every tenth.
    static int trainingsToExpert(int count);
};

}
