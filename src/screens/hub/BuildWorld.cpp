#include "screens/hub/BuildWorld.h"

#include "protocol/DataEvent.h"
#include "screens/hub/ForestagePanel.h"
#include "screens/hub/bars/BottomPanel.h"
#include "screens/hub/bars/HeadPanel.h"

namespace veyra {

Ref<BuildWorld> BuildWorld::instance() {
    return WorldDispatcher::get<BuildWorld>(WorldName::Build);
}

void BuildWorld::init() {
    head_ = addBar(make<HeadPanel>());
    bottom_ = addBar(make<BottomPanel>());
    doorLayer_ = addSprite();
    forestage_ = addBar(make<ForestagePanel>(), doorLayer_.get());
}

void BuildWorld::reload() {
    head_->reload();
    bottom_->reload();
    registeDataEvent(DataEvent::On_RoleProp_Change, this, [this] { static_cast<HeadPanel&>(*head_).updateData(); });
}

void BuildWorld::showNotify() {
    if (QMGame::gameStage().prevWorldIs(WorldName::Login) && !currentPanel() && tempShowPanel.empty()) {
        tempShowPanel = PanelRemark::NOTICE_PANEL;
    }
    animationItems = {head_, bottom_, forestage_};
    ActiveWorld::showNotify();
    QMGame::gameSound().playBGM("main");
}

void BuildWorld::hideNotify() {
    animationItems = {head_, bottom_, forestage_};
    ActiveWorld::hideNotify();
}

}
