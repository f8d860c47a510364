#pragma once

#include <cstdint>
#include <utility>

#include "battle/Checksum.h"
#include "battle/Random.h"
#include "battle/UnitStats.h"

namespace veyra {

class FightHero;

/// The rolls of one battle, all from its one generator. A stored fight replays only if every draw keeps its place,
/// also those whose result is certain or unused.
class FightCalculator {
public:
    /// The chance in percent that one point of crit or of dodge gives.
    struct ChancePerPoint {
        double crit = 0;
        double dodge = 0;
    };

    FightCalculator(std::uint32_t seed, ChancePerPoint perPoint) : perPoint_(perPoint) { initRandom(seed); }

    /// Starts the generator afresh from a fight's seed, its first word; the second is 0.
    void initRandom(std::uint32_t seed) { rand_ = Random(seed, 0); }

    /// A number from `min` up to but without `max`. Equal bounds draw nothing.
    std::int32_t random(std::int32_t min, std::int32_t max);

    /// Rolls a chance in percent. From 100 up it draws nothing; 0 draws and fails; 99 always passes.
    bool judgeHit(double hitRate);

    /// The factor of a hit: the attacker's crit power for a critical one, otherwise 1. A heal has no defender.
    double checkCrit(const UnitStats& attacker, const UnitStats* defender = nullptr, double extraCrit = 0);

    /// 1 if the hit lands, 0 if it is dodged. Draws nothing for a defender that can't dodge.
    std::int32_t checkDodge(const UnitStats& attacker, const UnitStats& defender, double extraDodge = 0);

    /// The armour step of a hit: unless the defender's armour protection holds, breaks its armour by `breakArma` times
    /// the spread and `breakArmaPer`. Gives the defence that is left and how much of it was broken.
    std::pair<std::int32_t, std::int32_t> checkResistance(FightHero& defender, std::int32_t breakArma,
                                                          double breakArmaPer);

    /// True if the defender's armour protection holds against breaking.
    bool checkArmorProtect(const UnitStats& defender) { return judgeHit(defender[UnitProperty::ArmorProtect]); }
    /// The bounds of the random damage factor, in percent.
    static constexpr std::pair<int, int> Rand_Rate_Coefficient{90, 110};

    /// A percentage from 90 to 109, by which damage and armour breaking vary.
    double spread() { return random(Rand_Rate_Coefficient.first, Rand_Rate_Coefficient.second); }

    int drawCount() const { return drawCount_; }
    const Checksum& draws() const { return draws_; }

private:
    bool rollPoints(double points, double chancePerPoint);

    Random rand_{0};
    ChancePerPoint perPoint_;
    int drawCount_ = 0;
    Checksum draws_;
};

}
