#include "model/hero/HeroFormula.h"

#include <cmath>

#include "model/item/EquipModel.h"
#include "model/role/RolePropUpModel.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

/// The share of its base that a scaled property gains with each level, before the star's own growth.
constexpr double kLevelGrowth = 0.1;
/// What one point of crit, dodge, tenacity or speed adds to the power's factor.
constexpr double kPowerPerStep = 0.04;

/// What attribute books raise, by hero type: each book the attribute, each stage of books the other property.
struct BookGains {
    Prop attribute;
    Prop byStage;
};

constexpr std::array<BookGains, 3> kBookGains{{
    {Prop::Strongth, Prop::Tenacity},
    {Prop::Agility, Prop::Dodge},
    {Prop::Intelligence, Prop::Crit},
}};

struct Formula {
    const HeroProperty& hero;
    std::span<const Ref<const EquipModel>> worn;
    const RolePropUpModel& upgrades;

    /// The total is cut after each piece.
    double getEquipProp(Prop prop) const {
        int total = 0;
        for (const auto& equip : worn) total = toInt32(total + equip->props[prop]);
        return total;
    }

    double getRoleProp(Prop prop, double value) const {
        const double whole = toInt32(value);
        return toInt32(std::floor(whole * upgrades.rate(prop) / 100) + upgrades.getProperty(prop));
    }

    double mainAttribute(Prop prop) const {
        const double base = hero.base[prop];
        return toInt32(base + getEquipProp(prop) + getRoleProp(prop, base) + hero.bookNum);
    }

    double scaled(Prop prop, std::initializer_list<double> fromAttributes = {}) const {
        const double levelFactor = (hero.lv() - 1.0) * (kLevelGrowth + hero.starData.growUp);
        double value = hero.base[prop] + hero.rareData.gain[prop];
        for (const double term : fromAttributes) value += term;
        value += hero.base[prop] * levelFactor;
        return toInt32(value + hero.starData.bonus[prop] + value * hero.trainData.gain[prop] + getEquipProp(prop) +
                       getRoleProp(prop, value));
    }

    double stepped(Prop prop, int bookStages) const {
        const double base = hero.base[prop];
        return toInt32(base + hero.starData.bonus[prop] + hero.trainData.gain[prop] + getEquipProp(prop) +
                       getRoleProp(prop, base) + bookStages);
    }
};

}

Properties computeProperties(const HeroProperty& hero, std::span<const Ref<const EquipModel>> worn,
                             const RolePropUpModel& upgrades) {
    using enum Prop;
    const Formula formula{hero, worn, upgrades};
    const auto* books =
        hero.heroType >= 0 && hero.heroType < std::ssize(kBookGains) ? &kBookGains[hero.heroType] : nullptr;

    // The two other attributes keep the values that the level gave them.
    auto props = hero.props;
    if (books) props[books->attribute] = formula.mainAttribute(books->attribute);

    props[Hp] = formula.scaled(Hp, {3 * props[Strongth]});
    props[AttackPower] = formula.scaled(AttackPower, {props[Strongth], props[Agility], props[Intelligence]});
    props[Defence] = formula.scaled(Defence, {props[Agility]});
    props[MagicPower] = formula.scaled(MagicPower, {2 * props[Intelligence]});
    props[MagicDefence] = formula.scaled(MagicDefence);
    props[BreakArmor] = formula.scaled(BreakArmor);
    for (const auto prop : {Dodge, Crit, Tenacity, Speed}) {
        props[prop] = formula.stepped(prop, books && books->byStage == prop ? hero.bookUp : 0);
    }
    props[CritPower] = toInt32(hero.base[CritPower] + hero.starData.bonus[CritPower]);
    return props;
}

int computePower(const Properties& props) {
    using enum Prop;
    const double amounts =
        props[AttackPower] + props[Defence] + props[MagicPower] + props[MagicDefence] + props[BreakArmor];
    const double steps = props[Crit] + props[Dodge] + props[Tenacity] + props[Speed];
    return toInt32(amounts * (1 + steps * kPowerPerStep));
}

}
