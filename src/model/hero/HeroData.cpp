#include "model/hero/HeroData.h"

#include <cctype>

#include "model/ValueReaders.h"

namespace veyra {
namespace {

constexpr std::string_view kDefaultRare = "420001";
constexpr std::string_view kUnknownHeroRare = "421001";
constexpr std::string_view kUnknownHeroMaxRare = "423003";
constexpr std::string_view kUnknownHeroStar = "410000";

/// "upAttackPower" for attack power.
std::string growthField(Prop prop) {
    auto field = "up" + std::string(propName(prop));
    field[2] = static_cast<char>(std::toupper(field[2]));
    return field;
}

}

HeroData::HeroData(std::string_view heroId) : BaseData("HeroData", heroId) {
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
