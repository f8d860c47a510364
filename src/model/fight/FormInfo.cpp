/*
 * Reads the formation in fight data into seats and builds hero models from them. FormInfo keeps
 * only the parsed seats, so buildWaves can make fresh heroes from the same formation any number of
 * times. A seat's position is its index all the way through, and a free seat becomes an empty
 * reference.
 */
#include "model/fight/FormInfo.h"

#include "model/ValueReaders.h"
#include "model/hero/FightHeroModel.h"

namespace veyra {
namespace {

/// 0 and the empty text count as absent, so an "avaTest" of 0 selects no figure.
Value valueOr(const Value& value, Value fallback) {
    return value.truthy() ? value : fallback;
}

std::vector<FormWave> readWaves(const Value& side) {
    std::vector<FormWave> waves;
    for (const Value& wave : side.items()) waves.emplace_back(wave.items().begin(), wave.items().end());
    return waves;
}

}

// The record takes over id, sk, eq and bk after their defaults are applied, so it must stay
// declared after them.
ItemForm::ItemForm(const Value& seat)
    : id(textOr(seat["id"])),
      exp(textOr(seat["exp"], "0")),
      rare(textOr(seat["rare"], "0")),
      sk(valueOr(seat["sk"], Value::array())),
      eq(valueOr(seat["eq"], Value::array())),
      bk(valueOr(seat["bk"], Value::object())),
      avaTest(valueOr(seat["avaTest"], -1).toInt()),
      record{{"id", id},
             {"exp", valueOr(seat["exp"], "0")},
             {"rare", valueOr(seat["rare"], "0")},
             {"sk", sk},
             {"eq", eq},
             {"bk", bk},
             {"avaTest", valueOr(seat["avaTest"], -1)}} {}

FormInfo::FormInfo(const Value& form) : atk(readWaves(form["atk"])), def(readWaves(form["def"])) {}

std::vector<HeroWave> buildWaves(const std::vector<FormWave>& waves, const ItemRole& role, const Value& equips,
                                 std::string_view fightTag) {
    // Without any records the worn pieces still count, as they come from their rows.
    const Value records = equips.isNull() ? Value::object() : equips;
    std::vector<HeroWave> built;
    for (const FormWave& wave : waves) {
        HeroWave& heroes = built.emplace_back();
        for (const ItemForm& seat : wave) {
            // The place is added before the check for a free seat; otherwise the heroes behind a
            // free seat would move up.
            auto& hero = heroes.emplace_back();
            if (seat.id.empty()) continue;
            hero = make<FightHeroModel>(seat.id, role, records);
            hero->update(seat.record);
            hero->setFightTag(fightTag);
        }
    }
    return built;
}

}
