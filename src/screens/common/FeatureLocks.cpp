/*
 * Answers the feature locks from the player's models, read anew at each question, so that no
 * progress is stored here.
 */
#include "screens/common/FeatureLocks.h"

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "ui/guide/ButtonManager.h"

namespace veyra {
namespace {

class PlayerProgress : public ButtonManager::Progress {
public:
    int roleLevel() const override { return GameConfig::instance().role.expData.lv; }

    bool hasCleared(std::string_view eventId) const override {
        // Having an entry for the event is enough; its contents are not looked at.
        return DataLibrary::instance().pveInfo.getMapEventData2(eventId) != nullptr;
    }
};

}

void initFeatureLocks() {
    ButtonManager::initData(make<PlayerProgress>());
}

}
