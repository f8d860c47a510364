#pragma once

#include "model/BaseData.h"

namespace veyra {

/// The level that a role's experience reaches, with what that level allows.
class ExpData : public BaseData {
public:
    /// Level 1 and nothing else, for a role whose data has not arrived.
    ExpData() = default;
    /// An amount exactly at a level's limit belongs to the next level.
    explicit ExpData(int experience);

    /// Takes the level of a new amount of experience.
    void upDate(int experience) { *this = ExpData(experience); }

    /// The rows of the level table, in its order, as they stood when the record was made.
    std::vector<Value> configs;
    std::string id = text("id");
    std::string name = text("name");
    int lv = integer("lv", 1);
    int limit = integer("limit");  ///< The experience at which this level ends.
    int pow = integer("pow");      ///< Stamina regenerates up to this.
    int addPow = integer("addPow");
    int itemBag = integer("itemBag");
    int heroBag = integer("heroBag");
    int equipBag = integer("equipBag");
    ItemAmounts lvUpAwd = amounts("lvUpAwd");

    int exp = 0;
    int expCur = 0;    ///< Gained within the level. Past the last limit the bar stays full.
    int expLv = 0;     ///< The span of the level.
    int expIndex = 0;  ///< The one as a percentage of the other.

private:
    struct Level;
    static Level findLevel(int experience);
    ExpData(int experience, const Level& level);
};

}
