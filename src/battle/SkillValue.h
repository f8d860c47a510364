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

    /// The entries field by field, one element an entry in their order.
    std::vector<FightHero*> targets() const {
        return listOf<FightHero*>([](const Entry& entry) { return entry.unit; });
    }
    std::vector<std::int32_t> dmgs() const {
        return listOf<std::int32_t>([](const Entry& entry) { return entry.value; });
    }
    std::vector<double> crits() const {
        return listOf<double>([](const Entry& entry) { return entry.critFactor; });
    }
    /// 1 for an entry that landed, 0 for one that was dodged.
    std::vector<std::int32_t> dodges() const {
        return listOf<std::int32_t>([](const Entry& entry) { return entry.dodged ? 0 : 1; });
    }
    std::vector<bool> flys() const {
        return listOf<bool>([](const Entry& entry) { return entry.fly; });
    }
    std::vector<std::int32_t> shields() const {
        return listOf<std::int32_t>([](const Entry& entry) { return entry.armor; });
    }
    std::vector<bool> invincibles() const {
        return listOf<bool>([](const Entry& entry) { return entry.invincible; });
    }
    std::vector<bool> absorbes() const {
        return listOf<bool>([](const Entry& entry) { return entry.absorbed; });
    }
    std::vector<bool> zhansha() const {
        return listOf<bool>([](const Entry& entry) { return entry.executed; });
    }

private:
    template <class Element, class Read>
    std::vector<Element> listOf(Read read) const {
        std::vector<Element> list;
        list.reserve(entries.size());
        for (const Entry& entry : entries) list.push_back(read(entry));
        return list;
    }
};

}
