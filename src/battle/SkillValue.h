#pragma once

#include <cstdint>
#include <vector>

namespace veyra {

class FightHero;

/// The record of one hit of a cast: an entry for each target, each followed by those of the damage that it split off.
struct SkillValue {
    struct Entry {
        /// The unit that the entry concerns.
        const FightHero& target() const { return *unit; }
        bool critical() const { return critFactor > 1; }

        FightHero* unit = nullptr;
        /// The change of hit points: negative for damage.
        std::int32_t value = 0;
        double critFactor = 1;
        /// The armour number to show; 0 shows none.
        std::int32_t armor = 0;
        bool dodged = false;
        bool fly = false;
        bool invincible = false;
        /// Nothing was left after the shield and the pet.
        bool absorbed = false;
        bool executed = false;
        bool split = false;
    };

    std::vector<Entry> entries;
};

}
