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

}

/// Reaches the hero's own terms, which only the formula asks for.
struct HeroFormula {
    const HeroProperty& hero;
    const RolePropUpModel& upgrades;

    double getEquipProp(Prop prop, double base) const { return hero.getEquipProp(prop, toInt32(base)); }

    double getRoleProp(Prop prop, double base) const { return hero.getRoleProp(prop, toInt32(base), upgrades); }

    double mainAttribute(Prop prop) const {
        const double base = hero.base[prop];
        return toInt32(base + getEquipProp(prop, base) + getRoleProp(prop, base) + hero.bookNum);
    }

    double scaled(Prop prop, std::initializer_list<double> fromAttributes = {}) const {
        const double levelFactor = (hero.lv() - 1.0) * (kLevelGrowth + hero.starData.growUp);
        double value = hero.base[prop] + hero.rareData.gain[prop];
        for (const double term : fromAttributes) value += term;
        value += hero.base[prop] * levelFactor;
        return toInt32(value + hero.starData.bonus[prop] + value * hero.trainData.gain[prop] +
                       getEquipProp(prop, value) + getRoleProp(prop, value));
    }

    double stepped(Prop prop, int bookStages) const {
        const double base = hero.base[prop];
        return toInt32(base + hero.starData.bonus[prop] + hero.trainData.gain[prop] + getEquipProp(prop, base) +
                       getRoleProp(prop, base) + bookStages);
    }
};

Properties computeProperties(const HeroProperty& hero, const RolePropUpModel& upgrades) {
    using enum Prop;
    const HeroFormula formula{hero, upgrades};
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
