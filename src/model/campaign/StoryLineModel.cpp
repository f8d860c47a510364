/*
 * Turns a chapter's row into needs and awards, taking the held amounts once, at construction.
 */
#include "model/campaign/StoryLineModel.h"

#include "model/DataHelper.h"

namespace veyra {

StoryLineModel::StoryLineModel(std::string_view chapterId, std::string timeAchieved)
    : StoryLineData("StoryLineModel", chapterId), achieveTime(std::move(timeAchieved)) {
    for (const auto& entry : need.items()) {
        if (!entry.isArray()) continue;
        const auto item = entry[0].toText();
        // An array of another length still adds an empty need, while an entry that is no array
        // adds none.
        needConf.push_back(entry.size() == 2 ? Need{item, DataHelper::getItemCount(item), entry[1].toInt()} : Need{});
    }
    for (const auto& boost : boostId) awardConf.push_back({boost});
}

}
