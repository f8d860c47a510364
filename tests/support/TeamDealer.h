/*
 * Deals random but repeatable fight data: all choices come from one generator started with the
 * seed, so the same seed and the same calls give the same teams. deal() fills the attacker's side
 * and then the defender's in one shared value, where each key holds a part for either side. The
 * order of the draws matters, since an additional or moved roll changes everything dealt after it.
 */
#pragma once

#include "battle/Random.h"
#include "config/GameData.h"

namespace veyra::testing {

/// Makes fight data of random teams from the sample content.
class TeamDealer {
public:
    // exp_ is itself a draw, so dice_ has to be declared before it. Drawn once, it is shared by
    // all heroes of this dealer.
    explicit TeamDealer(std::uint32_t seed) : dice_(seed), data_{{"vTag", seed}}, exp_(anyRow("heroExp")["limit"]) {}

    /// With `heroes` 0 the sizes of the teams and the number of waves are random too.
    Value deal(int heroes) {
        dealSide("atk", 1, heroes);
        // The attacker has a single wave; with random sizes the defender has one to three.
        dealSide("def", heroes > 0 ? 1 : 1 + roll(3), heroes);
        return data_;
    }

private:
    int roll(std::size_t count) { return static_cast<int>(dice_.nextInt(static_cast<std::int32_t>(count))); }
    const Value& anyOf(std::span<const Value> rows) { return rows[static_cast<std::size_t>(roll(rows.size()))]; }
    const Value& anyRow(std::string_view table) { return anyOf(GameData::getItems(table)); }
    Value& part(std::string_view key, std::string_view side) { return data_.edit(key).edit(side); }

    void dealSide(std::string_view side, int waves, int heroes) {
        const Value& summoner = anyRow("role");
        Value upgrades;
        // Up to seven draws, but a row drawn twice overwrites its earlier level, so there may be
        // fewer entries.
        for (int i = roll(8); i > 0; --i) upgrades.set(anyRow("rolePropUp")["id"].toText(), 1 + roll(5));
        part("roleInfo", side) = {{"sid", summoner["id"]}, {"exp", 1e9}, {"propUp", upgrades}};
        for (const Value& id : summoner["skills"].items()) {
            part("roleSkill", side).editItem(0).set(id.toText(), 1 + roll(10));
        }
        for (int i = roll(3); i > 0; --i) part("exEq", side).push({{"id", anyRow("excEquip")["id"].toText() + "_0"}});
        if (roll(2) == 0) part("dragon", side) = anyRow("heroSkill")["id"];

        for (; waves > 0; --waves) {
            Value wave;
            for (int slot = 0; slot < 6; ++slot) {
                // A 0 marks an empty slot. With `heroes` 2, slots 0 and 1 are filled and the other
                // four stay empty; with 0, a slot is filled in three cases out of four.
                wave.push((heroes > 0 ? slot < heroes : roll(4) > 0) ? seat(side) : 0);
            }
            part("form", side).push(wave);
        }
    }

    Value seat(std::string_view side) {
        // The same key has to go into the side's "equip" and the hero's "eq", as it is what links
        // the two.
        const std::string piece = anyRow("equip")["id"].toText() + "_" + std::to_string(roll(100));
        part("equip", side).set(piece, {{"lv", roll(5)}, {"mac", Value::array({roll(20), 0})}});
        const Value& hero = anyRow("hero");
        return {{"id", hero["id"].toText() + "_1"},
                {"exp", exp_},
                {"rare", hero[roll(2) == 0 ? "initRare" : "maxRare"]},
                {"sk", Value::array({1 + roll(5), roll(5), roll(5)})},
                {"eq", Value::array({"", "", "", piece, ""})}};
    }

    Random dice_;
    Value data_;
    Value exp_;
};

}
