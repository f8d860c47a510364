#include "screens/hub/bars/HeadPanel.h"

#include "model/GameConfig.h"
#include "net/ServerTime.h"
#include "screens/hub/bars/PlayInfoPop.h"
#include "screens/hub/bars/RoleDisplay.h"

namespace veyra {
namespace {
/// A touch on the counters does nothing, and doesn't reach the panel below.
constexpr Rect kCountersArea{15, -10, 615, 80};
constexpr Rect kInfoArea{0, 0, 320, 140};
}

HeadPanel::HeadPanel()
    : SlidingBar(PanelRemark::MAIN_HEAD_PANEL, Edge::Top, RoleDisplay::kRestY,
                 {.dataEvents = {DataEvent::On_RoleProp_Change}}) {}

void HeadPanel::init() {
    display_ = addChild(make<RoleDisplay>());
    addHitArea("counters", kCountersArea, [] {});
    addHitArea("playerInfo", kInfoArea, [] { make<PlayInfoPop>()->show(); });
    ServerTime::instance().add(this, [this] { tick(); });
}

void HeadPanel::showNotify() {
    display_->refresh();
    SlidingBar::showNotify();
}

void HeadPanel::update(std::string_view) {
    display_->refresh();
}

void HeadPanel::tick() {
    GameConfig::instance().role.getVigorTime();
    display_->refresh();
}

}
