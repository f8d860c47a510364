#pragma once

#include "model/campaign/FightEventModel.h"
#include "support/Geometry.h"

namespace veyra {

/// A marker on the campaign map, with its stages. The lists are built anew, with today's progress, by every call.
class FightSiteData : public BaseData {
public:
    /// A marker of this `camp` opens the list of its stages; any other opens the details of its stage.
    static constexpr int kStageListCamp = 2;

    explicit FightSiteData(std::string_view siteId) : FightSiteData("FightSiteData", siteId) {}

    std::vector<FightEventModel> fightEventList() const;
    /// The elite stages.
    std::vector<FightEventModel> sfightEventList() const;
    /// Whether any normal stage is open on the map.
    bool isOpenOnMap() const;

    std::string id = text("id");
    std::string name = text("name");
    std::string info = text("info");
    std::string parentId = text("parentId");  ///< The site's scene.
    std::vector<std::string> child = texts("child");
    std::vector<std::string> schild = texts("schild");
    int color = integer("color");  ///< The colour of the site's name, which the map does not show.
    int camp = integer("camp");
    Point coord{config["coord"][0].toNumber(), config["coord"][1].toNumber()};
    int offsetY = integer("offsetY");  ///< How far the page scrolls while this is its newest open site.

protected:
    /// The record's name goes into the message about a missing row.
    FightSiteData(std::string_view recordName, std::string_view siteId) : BaseData(recordName, siteId) {}
};

/// A site of a weekday dungeon, with the day on which it opens. The academy's and the arsenal's differ only in their
/// table.
class DungeonSiteModel : public FightSiteData {
public:
    static constexpr int kEveryDay = -1;

    DungeonSiteModel(std::string_view recordName, std::string_view siteId);

    int day = integer("day");  ///< 0 is Sunday.
    /// 1 when open on the day on which the model was built, in the device's time zone, else 0.
    int openState = 0;
};

/// A site of the academy, a row of "roleCollegeSite".
class RoleCollegeSiteModel : public DungeonSiteModel {
public:
    explicit RoleCollegeSiteModel(std::string_view siteId) : DungeonSiteModel("RoleCollegeSiteModel", siteId) {}
};

/// A site of the arsenal, a row of "arsenalSite".
class ArsenalSiteModel : public DungeonSiteModel {
public:
    explicit ArsenalSiteModel(std::string_view siteId) : DungeonSiteModel("ArsenalSiteModel", siteId) {}
};

/// A page of the campaign map.
class FightSceneData : public BaseData {
public:
    explicit FightSceneData(std::string_view sceneId);

    std::vector<FightSiteData> fightSiteDataList() const;
    bool isOpenOnMap() const;

    struct WeatherChance {
        std::string id;
        int weight = 0;
    };

    std::string id = text("id");
    std::string name = text("name");
    std::vector<std::string> child = texts("child");
    std::string frontPoint = text("frontPoint");  ///< Read with the row; the campaign opens scenes by their sites.
    int scene = integer("scene", -1);             ///< Its slot in the ring of scenes; below 0 it has none.
    std::vector<WeatherChance> weather;
};

/// The root of the campaign, which lists its scenes in order.
class pveForwardData : public BaseData {
public:
    static constexpr std::string_view kCampaignId = "130001";

    explicit pveForwardData(std::string_view rootId = kCampaignId) : BaseData("pveForwardData", rootId) {}

    std::string id = text("id");
    std::string name = text("name");
    Value coord = values("coord");
    std::vector<std::string> child = texts("child");
};

}
