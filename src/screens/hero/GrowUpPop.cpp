#include "screens/hero/GrowUpPop.h"

#include <cmath>

#include <fmt/core.h>

#include "config/Language.h"
#include "model/hero/HeroModel.h"
#include "support/Log.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra {
namespace {

constexpr double kBaseHeight = 100;
constexpr double kRowHeight = 45;
/// A star's growth is shown on top of the tenth that every hero gains with each level.
constexpr double kBaseGrowth = 0.1;

std::string growthText(const HeroStarData& star) {
    double growUp = 0;
    for (const auto& entry : star.propUp) {
        if (entry.name == "growUp") growUp = entry.value;
    }
    return fmt::format("{}%", static_cast<long long>(std::trunc((growUp + kBaseGrowth) * 100)));
}

std::string whole(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}

std::vector<GrowthRow> GrowUpPop::evolveRows(const HeroModel& hero) {
    auto before = make<HeroModel>(hero.globalId);
    auto record = hero.serverData;
    record.set("es", hero.starData.prev);
    before->update(record);

    std::vector<GrowthRow> rows;
    for (const auto& entry : hero.starData.propUp) {
        if (entry.name == "growUp") {
            rows.push_back({Language::getTextFromId("sxcz"), growthText(before->starData), growthText(hero.starData)});
            continue;
        }
        const auto prop = propFromName(entry.name);
        if (!prop) {
            logWarning("A star raises {}, which is no property", entry.name);
            continue;
        }
        rows.push_back({Language::getTextFromId(entry.name), whole(before->props[*prop]), whole(hero.props[*prop])});
    }
    return rows;
}

std::vector<GrowthRow> GrowUpPop::phaseRows(const HeroModel& hero) {
    static constexpr std::pair<std::string_view, Prop> kPhaseProps[] = {
        {"tenacity", Prop::Tenacity}, {"dodge", Prop::Dodge}, {"crit", Prop::Crit}};
    if (hero.heroType < 0 || hero.heroType >= static_cast<int>(std::size(kPhaseProps))) return {};
    const auto& [name, prop] = kPhaseProps[hero.heroType];
    const double value = hero.props[prop];
    const auto steps = Language::getTextFromId("steps");
    return {{Language::getTextFromId(name), whole(value - 1) + steps, whole(value) + steps}};
}

void GrowUpPop::showPop(std::string_view type, Ref<HeroModel> grown) {
    hero = std::move(grown);
    std::vector<GrowthRow> rows;
    if (hero && type == EVOLVE_SUCCESS) rows = evolveRows(*hero);
    if (hero && type == PHASE_SUCCESS) rows = phaseRows(*hero);
    const double height = kBaseHeight + kRowHeight * static_cast<double>(rows.size());
    build(type, height, std::move(rows), {});
    show();
}

void GrowUpPop::remove() {
    NewbeeManager::raise();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    BaseGrowPop::remove();
}

}
