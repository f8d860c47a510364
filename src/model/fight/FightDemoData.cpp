/*
 * Puts together fight data from table rows, in the shape in which FightFormat reads it. testNewBee
 * surrounds the waves with the attacker's summoner, skills and one exclusive piece, while
 * formFormat turns the hero ids of the wave rows into seats. Nothing is kept between calls.
 */
#include "model/fight/FightDemoData.h"

#include "config/GameData.h"

namespace veyra {
namespace {

constexpr int kSummonerSkillLevel = 10;
constexpr int kHeroExp = 300000;
constexpr std::string_view kHeroRarity = "420001";
constexpr std::size_t kHeroSlots = 5;
constexpr std::size_t kSeatsOfAbsentWave = 7;

constexpr std::string_view kExclusiveSkill = "101006";
constexpr std::string_view kExclusivePiece = "580050_0";
constexpr std::string_view kExclusiveWearer = "250006";
constexpr std::string_view kDragonSkill = "119997";

Value listOf(std::size_t count, const Value& item) {
    return Value::array(std::vector<Value>(count, item));
}

Value seatOf(std::int32_t heroId) {
    // A free seat still takes its place in the wave, so the heroes after it keep their slots: ids
    // 0 and 7 give a free seat 0 and hero 7 in seat 1.
    if (heroId == 0) return 0;
    return {{"id", std::to_string(heroId)}, {"avaTest", 0},        {"exp", kHeroExp},
            {"sk", listOf(kHeroSlots, 1)},  {"rare", kHeroRarity}, {"bk", 0},
            {"eq", listOf(kHeroSlots, "")}};
}

Value waveOf(const Value& heroIds) {
    // A row that lists no heroes for a side gives a wave of free seats, not a wave without seats.
    if (!heroIds.truthy()) return listOf(kSeatsOfAbsentWave, 0);
    Value wave = Value::array();
    for (const Value& id : heroIds.items()) wave.push(seatOf(id.toInt()));
    return wave;
}

}

Value FightDemoData::formFormat(std::string_view fightEvent) {
    Value atk = Value::array();
    Value def = Value::array();
    std::size_t wave = 0;
    for (const Value& element : GameData::getItemConfig(fightEvent)["enemy"].items()) {
        // An element without a row leaves an empty wave, which the next one overwrites.
        const Value& rowId = element[0][0];
        const Value& row = GameData::getItemConfig(rowId);
        atk.editItem(wave) = rowId.truthy() ? waveOf(row["friend"]) : Value::array();
        def.editItem(wave) = rowId.truthy() ? waveOf(row["enemy"]) : Value::array();
        // The index moves on only after a filled wave. Rows A, none, B put A at 0 and an empty
        // wave at 1, which B then replaces.
        if (rowId.truthy()) ++wave;
    }
    return {{"atk", atk}, {"def", def}};
}

Value FightDemoData::testNewBee(std::string_view fightEvent, std::string_view sid) {
    Value skills = Value::object();
    for (const Value& id : GameData::getItemConfig(sid)["skills"].items()) skills.set(id.toText(), kSummonerSkillLevel);
    const Value exclusiveSkills{{std::string(kExclusiveSkill), 1}};
    // The count comes first in listOf, so this piece has a single stone entry of 2.
    const Value piece{{"stone", listOf(1, 2)}, {"iu", kExclusiveWearer}, {"id", kExclusivePiece}};
    // The skill maps are wrapped in lists of one because the reader takes the first element of a
    // side's list as what the summoner casts.
    return {{"roleSkill", Value{{"atk", listOf(1, skills)}, {"def", Value::array()}}},
            {"roleInfo", Value{{"atk", Value{{"sid", sid}}}, {"def", nullptr}}},
            {"vTag", ""},
            {"form", formFormat(fightEvent)},
            {"fightId", fightEvent},
            {"exSkills", Value{{"atk", listOf(1, exclusiveSkills)}}},
            {"exEq", Value{{"def", Value::array()}, {"atk", listOf(1, piece)}}},
            {"dragon", Value{{"atk", kDragonSkill}}}};
}

}
