#include "model/hero/HeroRareData.h"

#include <algorithm>

#include "config/GameData.h"
#include "support/Numbers.h"

namespace veyra {

HeroRareData::HeroRareData(std::string_view rareId, std::string_view baseId) : BaseData("HeroRareData", rareId) {
    const Value baseRow = GameData::getItemConfig(baseId);
    // A rarity that has no row (a fight seat that names none reads as "0") gains nothing, rather than losing the
    // initial rarity's figures.
    const auto overBase = [&](std::string_view field) {
        return !config.isNull() && baseRow.has(field) ? toInt32(integer(field) - baseRow[field].toNumber()) : 0;
    };
    for (const auto prop : kScaledProps) gain[prop] = overBase(propName(prop));
    avaIdx = std::max(0, overBase("avaIdx"));
}

}
