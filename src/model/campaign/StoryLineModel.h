#pragma once

#include "model/BaseData.h"

namespace veyra {

/// A chapter of the story: what it asks of the player, and the account upgrades that it grants.
class StoryLineModel : public BaseData {
public:
    /// One thing that the chapter asks for; all empty where the row's entry is not a pair.
    struct Need {
        std::string id;
        int ct = 0;  ///< What the player held when the model was built.
        int total = 0;
    };

    explicit StoryLineModel(std::string_view chapterId, std::string timeAchieved = {});

    std::string id = text("id");
    std::string name = text("name");
    std::string title = text("title");
    std::string story = text("story");
    std::string next = text("next");  ///< Empty for the last chapter.
    std::vector<std::string> boostId = texts("boostId");
    std::vector<Need> needConf;
    std::string achieveTime;  ///< Empty for the chapter under way.
};

}
