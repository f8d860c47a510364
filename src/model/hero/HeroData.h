#pragma once

#include "model/BaseData.h"
#include "model/PropData.h"

namespace veyra {

/// The template of a hero: what its row says, before any level, star or equipment.
class HeroData : public BaseData {
public:
    /// The values of `heroType`, which names the main attribute.
    static constexpr int kStrengthType = 0;
    static constexpr int kAgilityType = 1;
    static constexpr int kIntelligenceType = 2;

    explicit HeroData(std::string_view heroId) : HeroData("HeroData", heroId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    HeroData(std::string_view recordName, std::string_view heroId);

public:
    std::string hid = text("id");
    std::string name = text("name");
    int heroType = integer("type");

    Properties base;    ///< NaN where the row lacks a property.
    Properties growth;  ///< What each level above 1 adds.

    std::string initRare;
    std::string maxRare = text("maxRare");
    std::string initStar = text("initStar");
    std::vector<std::string> avaList = texts("avaList");  ///< Avatar ids by avatar index.

    /// The experience that the hero gives when it is fed to another, before its own (HeroProperty::swallowExp()).
    int swallowExp = integer("swallowExp");
    int cost = integer("cost");
    int swallowCost = integer("swallowCost");
    std::string debris = text("debris");  ///< The id of the hero's fragment.
    std::vector<std::string> skillIds = texts("skillIds");
    std::string magchange = text("magchange");
    Value resolve = map("resolve");
    std::optional<ItemAmount> hireCost = amount("hireCost");

    int spicallHorse = integer("spicallHorse");  ///< Not 0: rides the mount that it wears.
    int mock = integer("mock");                  ///< Its weight when a target is drawn.
    int startSpeed = integer("startSpeed");
    bool immune = flag("immune");  ///< Is never knocked into the air.
    std::string sound = text("sound");
    std::string apperSe = text("apperSe");
};

}
