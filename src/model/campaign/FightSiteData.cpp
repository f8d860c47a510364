/*
 * Answers whether a map page is open by walking down the campaign: a scene asks its sites, a site
 * its normal stages, and a stage the player's progress. One open stage is enough to open
 * everything above it.
 */
#include "model/campaign/FightSiteData.h"

#include <algorithm>

#include "net/ServerTime.h"

namespace veyra {

std::vector<FightEventModel> FightSiteData::fightEventList() const {
    // Each id in the row becomes a model, in the table's order.
    return {child.begin(), child.end()};
}

std::vector<FightEventModel> FightSiteData::sfightEventList() const {
    return {schild.begin(), schild.end()};
}

bool FightSiteData::isOpenOnMap() const {
    // A site without normal stages counts as closed, as any_of is false for an empty list.
    return std::ranges::any_of(fightEventList(), &FightEventModel::isOpenOnMap);
}

DungeonSiteModel::DungeonSiteModel(std::string_view recordName, std::string_view siteId)
    : FightSiteData(recordName, siteId) {
    // A site with day 3 opens only when the weekday is 3; one with -1 is open whatever the
    // weekday.
    openState = day == kEveryDay || day == ServerTime::instance().serverTimeDate().weekday ? 1 : 0;
}

FightSceneData::FightSceneData(std::string_view sceneId) : BaseData("FightSceneData", sceneId) {
    for (const auto& [weatherId, weight] : config["weather"].members()) weather.push_back({weatherId, weight.toInt()});
}

std::vector<FightSiteData> FightSceneData::fightSiteDataList() const {
    return {child.begin(), child.end()};
}

bool FightSceneData::isOpenOnMap() const {
    return std::ranges::any_of(fightSiteDataList(), &FightSiteData::isOpenOnMap);
}

}
