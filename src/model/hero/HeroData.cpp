/*
 * Fills a hero's template from its config row, or from fixed ids when there is no row. The member
 * initializers in the class run first, so the constructor body only replaces or completes what
 * they read.
 */
#include "model/hero/HeroData.h"

#include <array>

#include "model/ValueReaders.h"

namespace veyra {
namespace {

// Stands in when the row exists but names no rarity; the three ids below serve a hero without a
// row.
constexpr std::string_view kDefaultRare = "420001";
constexpr std::string_view kUnknownHeroRare = "421001";
constexpr std::string_view kUnknownHeroMaxRare = "423003";
constexpr std::string_view kUnknownHeroStar = "410000";

/// The row field of each property's growth per level, in the order of Prop.
constexpr std::array<std::string_view, kPropCount> kGrowthFields{
    "upAttackPower", "upDefence",  "upMagicPower", "upMagicDefence", "upBreakArmor", "upDodge",   "upCrit",
    "upCritPower",   "upTenacity", "upSpeed",      "upHp",           "upStrongth",   "upAgility", "upIntelligence",
};

// Indexes by the enum's value, so the table must follow any reordering of Prop.
std::string_view growthField(Prop prop) {
    return kGrowthFields[static_cast<std::size_t>(prop)];
}

}

HeroData::HeroData(std::string_view recordName, std::string_view heroId) : BaseData(recordName, heroId) {
    if (config.isNull()) {
        initRare = kUnknownHeroRare;
        maxRare = kUnknownHeroMaxRare;
        initStar = kUnknownHeroStar;
        return;
    }
    initRare = textOr(config["initRare"], kDefaultRare);
    for (const auto prop : kAllProps) {
        base[prop] = realOrNaN(propName(prop));
        growth[prop] = config[growthField(prop)].toNumber();
    }
}

}
