/*
 * Assembles the arena world, with bars fetched from the panel registry and a curtain of its own.
 * The panel it opens on follows from the player's ready info, read in init() and again at each
 * reload(). Once a show is complete, the guide gets its turn through onFightEnd().
 */
#include "screens/hub/PvpWorld.h"

#include <algorithm>

#include "model/DataLibrary.h"
#include "screens/hub/ForestagePanel.h"

namespace veyra {
Ref<PvpWorld> PvpWorld::instance() {
    return WorldDispatcher::get<PvpWorld>(WorldName::Pvp);
}

void PvpWorld::instance(Ref<PvpWorld> world) {
    WorldDispatcher::set(WorldName::Pvp, std::move(world));
}

PvpWorld::PvpWorld()
    : BarredWorld(WorldName::Pvp),
      panelList_{PanelRemark::PVP_MAIN_PANEL, PanelRemark::PVP_HERO_PANEL, PanelRemark::PVP_ROLE_CHOOSE_PANEL,
                 PanelRemark::PVP_READY_PANEL, PanelRemark::PVP_HONOR_PANEL} {
    WORLD_NAME = WorldName::Pvp;
    // The bars are looked up by name here, so their registration must come before the first arena
    // world is made.
    head_ = PanelDispatcher::getPanelByString(PanelRemark::PVP_HEAD_PANEL);
    bottom_ = PanelDispatcher::getPanelByString(PanelRemark::PVP_BOTTOM_PANEL);
}

void PvpWorld::init() {
    forestage_ = make<ForestagePanel>();
    // Serves the first show only, as the curtain forgets its mode afterwards.
    forestage_->setAnimation(ForestagePanel::P_Animation_OpenFromClose);
    headLayer_ = addSprite();
    bottomLayer_ = addSprite();
    doorLayer_ = addSprite();
    addBar(head_, headLayer_.get());
    addBar(bottom_, bottomLayer_.get());
    addBar(forestage_, doorLayer_.get());
    chooseDefaultPanel();
}

void PvpWorld::chooseDefaultPanel() {
    // readyInfo must be in place by the time init() or reload() runs.
    const bool paired = DataLibrary::instance().pvpInfo.readyInfo->isReady;
    defaultPanel = paired ? PanelRemark::PVP_READY_PANEL : PanelRemark::PVP_ROLE_CHOOSE_PANEL;
}

void PvpWorld::reload() {
    chooseDefaultPanel();
    head_->reload();
    bottom_->reload();
    setBg({QMutils::getIMG("arenaBg")});
}

void PvpWorld::showNotify() {
    // A pending panel is kept only if it is in the list. PVP_RULE_PANEL, for one, is not, and
    // gives way to the default.
    if (std::ranges::count(panelList_, tempShowPanel) == 0) tempShowPanel = defaultPanel;
    animationItems = {forestage_, head_, bottom_};
    ActiveWorld::showNotify();
    QMGame::gameSound().playBGM("main");
}

void PvpWorld::onShowComplete() {
    ActiveWorld::onShowComplete();
    onFightEnd();
}

void PvpWorld::onFightEnd() {
    NewbeeManager::instance().jjcEnd();
}

void PvpWorld::hideNotify() {
    animationItems = {forestage_, head_, bottom_};
    ActiveWorld::hideNotify();
}

}
