/*
 * Finds the chapter under way: the successor of the last one achieved, or the first row of
 * "storyline" when none is.
 */
#include "screens/story/RHModel.h"

#include "config/GameData.h"
#include "model/DataLibrary.h"

namespace veyra {

RHModel RHModel::checkData() {
    RHModel story{DataLibrary::instance().pveInfo.storys};
    std::string next;
    if (!story.achieved.empty()) {
        next = story.achieved.back().next;
    } else if (const auto rows = GameData::getItems("storyline"); !rows.empty()) {
        next = rows.front()["id"].toText();
    }
    // With no successor named, underway stays empty.
    if (!next.empty()) story.underway.emplace(next);
    return story;
}

}
