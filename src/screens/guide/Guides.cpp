/*
 * Starts the main chain and the optional guides at login, and takes both down again with the
 * managers they share.
 */
#include "screens/guide/Guides.h"

#include "screens/guide/MainGuide.h"
#include "screens/guide/OptionalGuides.h"
#include "screens/guide/ScriptedBattle.h"
#include "support/Singleton.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra {

void startGuides() {
    FightNewBeeManager::instance().attach([](std::string_view guideId) { return make<ScriptedBattle>(guideId); });
    singleton<MainGuide>().judgeNewbee();
    singleton<OptionalGuides>().startNewbee();
}

void releaseGuides() {
    // The overlays and dialogues of this login must not stay up over the next one.
    if (auto* guide = existingSingleton<MainGuide>()) guide->release();
    if (auto* guides = existingSingleton<OptionalGuides>()) guides->release();
    // The resets come after both releases, which need the live objects to hide their displays. The
    // next login then begins with new instances.
    resetSingleton<MainGuide>();
    resetSingleton<OptionalGuides>();
    resetSingleton<NewbeeManager>();
    resetSingleton<NewBeeRebuild>();
}

}
