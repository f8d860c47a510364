/*
 * Turns server values and configuration rows into what the arena's lists show, from levels and
 * tier names to heroes, ages and report lines. The functions keep no state and don't call one
 * another, so they can be used in any order. Tables and models supply the names and pictures, and
 * Language supplies the wording.
 */
#include "screens/arena/ArenaSides.h"

#include <cmath>

#include <fmt/core.h>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/fight/ItemRole.h"
#include "model/role/SummonerModel.h"
#include "platform/Time.h"

namespace veyra::arenaSides {

int levelOf(const Value& experience) {
    // A side without experience is at the first level.
    return DataHelper::getRoleLv(experience.toInt());
}

std::string tierNameOf(const Value& score) {
    return DataHelper::getRoleDan(score.toNumber())["name"].toText();
}

std::vector<Ref<FightHeroModel>> heroesOf(const Value& row) {
    // One side, built from the whole row, serves every hero of it; each hero then takes its own
    // data in update.
    const ItemRole side(row);
    std::vector<Ref<FightHeroModel>> heroes;
    for (const auto& [id, data] : row["hero"].members()) {
        auto hero = make<FightHeroModel>(id, side);
        hero->update(data);
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

std::string summonerIcon(const Value& summonerId) {
    return "roleIcon_" + SummonerModel(summonerId.toText()).icon;
}

std::string ageText(double eventSeconds, double nowSeconds) {
    constexpr double kMs = 1000;
    constexpr double kDay = 86400;
    constexpr int kMonth = 30;
    // A time that isn't there has no age, rather than one of millions of months.
    if (!std::isfinite(eventSeconds) || !std::isfinite(nowSeconds)) return {};
    const auto event = LocalDate::at(eventSeconds * kMs);
    const auto now = LocalDate::at(nowSeconds * kMs);
    if (event.month == now.month && event.day == now.day) {
        // A clock reads "9:05", not "9:5": the minutes always have two figures.
        return fmt::format("{}:{:02}", event.hour, event.minute);
    }
    // Counts whole spans of 86400 seconds, cut toward zero: 40 hours give 1 day, while 20 hours
    // that cross midnight give 0 and end at "yesterday".
    const auto days = static_cast<long long>(std::trunc((nowSeconds - eventSeconds) / kDay));
    // The division drops the rest, so 65 days read as 2 months, and 29 days give 0 and are told in
    // days.
    if (const auto months = days / kMonth; months != 0) {
        return std::to_string(months) + Language::getTextFromId("geyueqian");
    }
    if (days != 0) return std::to_string(days) + Language::getTextFromId("tianqian");
    return Language::getTextFromId("yesterday");
}

std::string reportLine(const Value& entry) {
    const auto& pattern = GameData::getItemConfig(entry["id"]);
    auto line = pattern["text"].toText();
    const auto value =
        pattern["isConf"].truthy() ? GameData::getItemConfig(entry["v"])["name"].toText() : entry["v"].toText();
    if (const auto at = line.find("$v"); at != std::string::npos) line.replace(at, 2, value);
    return line;
}

}
