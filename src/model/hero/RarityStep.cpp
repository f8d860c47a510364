/*
 * Describes what raising a hero's rarity by one step costs and brings. It follows the current
 * row's link to the next row, builds a separate preview hero from that, and reads the fragment
 * count and opened skill against it.
 */
#include "model/hero/RarityStep.h"

#include "config/GameData.h"

namespace veyra {

RarityStep RarityStep::of(const HeroModel& hero, std::string_view initRare) {
    RarityStep step;
    const auto& current = GameData::getItemConfig(hero.rareData.id);
    const auto& next = GameData::getItemConfig(current["next"].toText());
    if (std::atoi(hero.rareData.id.c_str()) >= std::atoi(hero.maxRare.c_str()) || !next.isObject()) return step;

    step.next = next["id"].toText();
    // A fresh hero of its kind at its level and stars: nothing that it wears or has learned comes along.
    step.preview = make<HeroModel>(hero.globalId.empty() ? hero.hid : hero.globalId);
    auto record = Value::object();
    for (const auto* key : {"exp", "es"}) {
        if (hero.serverData.has(key)) record.set(key, hero.serverData[key]);
    }
    record.set("rare", step.next);
    step.preview->update(record);

    const auto& count = next["debris"][GameData::getItemConfig(initRare)["rare"].toInt()];
    // -1 keeps a missing count apart from a real count of 0.
    step.debris = count.isNull() ? -1 : count.toInt();

    const auto skills = static_cast<int>(step.preview->skills.size());
    int skill = next["skillIdx"].toInt();
    // An index past the preview's last skill falls back to that one: with 4 skills, 6 becomes 3.
    if (skills > 0 && skill + 1 > skills) skill = skills - 1;
    if (skill != current["skillIdx"].toInt() && skill >= 0 && skill < skills) step.skillIndex = skill;
    return step;
}

}
