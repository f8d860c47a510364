#include "screens/guide/MainGuide.h"

#include "net/LocalBackUp.h"
#include "screens/login/Preloader.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra {
namespace {
constexpr std::string_view kRootGuide = "470000";

/// The flag spares later starts the loading of the guide's atlases.
void retireChain() {
    for (const auto atlas : Preloader::loadNewbee()) QMGame::assetManager().removeTextureAtlas(atlas);
    LocalBackUp::setData(backup::GuideComplete, true);
}
}

void MainGuide::judgeNewbee() {
    auto& manager = NewbeeManager::instance();
    const GuideData done(manager.completeId.empty() ? kRootGuide : manager.completeId);
    manager.isNewbee = !done.next.empty();
    manager.guideId = done.next;
    if (!manager.isNewbee) return retireChain();
    guideData_.emplace(done.next);
}

}
