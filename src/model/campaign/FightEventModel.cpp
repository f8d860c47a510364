/*
 * Joins a stage's table row with the player's progress. The progress is copied while the model is
 * built, so a model kept across a fight shows the old count.
 */
#include "model/campaign/FightEventModel.h"

#include "config/GameData.h"
#include "model/DataLibrary.h"

namespace veyra {

FightEventData::FightEventData(std::string_view recordName, std::string_view stageId) : BaseData(recordName, stageId) {
    // The member initialisers have already run here, so parentId is filled.
    parentName = GameData::getItemConfig(parentId)["name"].toText();
}

Ref<HeroModel> FightEventData::bossData() const {
    return make<HeroModel>(bossId);
}

FightEventModel::FightEventModel(std::string_view stageId) : FightEventData("FightEventModel", stageId) {
    const auto& progress = DataLibrary::instance().pveInfo;
    if (const auto* own = progress.getMapEventData(parentId, id)) {
        isClear = true;
        // This ct counts the fights made, unlike the row's own ct, which is the daily limit.
        count = own->ct;
    }
    isOpen = frontPoint.empty() || progress.getMapEventData2(frontPoint);
}

bool FightEventModel::isOpenOnMap() const {
    return frontPoint.empty() || DataLibrary::instance().pveInfo.eventIdData.contains(frontPoint);
}

}
