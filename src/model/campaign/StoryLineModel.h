#pragma once

#include "model/BaseData.h"

namespace veyra {

/// A chapter of the story as its row gives it: what it asks of the player, and the account upgrades that it grants.
class StoryLineData : public BaseData {
public:
    explicit StoryLineData(std::string_view chapterId) : StoryLineData("StoryLineData", chapterId) {}

    std::string id = text("id");
    std::string name = text("name");
    std::string title = text("title");
    std::string story = text("story");
    std::string next = text("next");  ///< Empty for the last chapter.
    std::vector<std::string> boostId = texts("boostId");
    /// What achieving the chapter takes, each entry a pair of an item id and an amount.
    Value need = values("need");

protected:
    /// The record's name goes into the message about a missing row.
    StoryLineData(std::string_view recordName, std::string_view chapterId) : BaseData(recordName, chapterId) {}
};

/// A chapter with the player's side of it: what they held of each need, and when they achieved it.
class StoryLineModel : public StoryLineData {
public:
    /// One thing that the chapter asks for; all empty where the row's entry is not a pair.
    struct Need {
        std::string id;
        int ct = 0;  ///< What the player held when the model was built.
        int total = 0;
    };

    /// One upgrade that the chapter grants.
    struct Award {
        std::string id;
    };

    explicit StoryLineModel(std::string_view chapterId, std::string timeAchieved = {});

    std::vector<Need> needConf;
    std::vector<Award> awardConf;
    std::string achieveTime;  ///< Empty for the chapter under way.
};

}
