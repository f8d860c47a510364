#include "screens/hub/bars/HeadPanel.h"

#include "model/GameConfig.h"
#include "net/ServerTime.h"
#include "screens/hub/bars/PlayInfoPop.h"
#include "screens/hub/bars/RoleDisplay.h"
#include "ui/list/Chooser.h"

namespace veyra {

/// Where one counter of the bar takes touches, in bar coordinates and whole units.
struct HeadCell {
    int scqWidth = 0;
    int scqHeight = 0;
    int scqX = 0;
    int scqY = 0;
};

/// An invisible cell over one counter. A touch on it does nothing, and doesn't reach the panel below.
class HeadPanelView : public ListRow<HeadCell> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override { return {}; }

    void init() override {
        const Rect area{static_cast<double>(config.scqX), static_cast<double>(config.scqY),
                        static_cast<double>(config.scqWidth), static_cast<double>(config.scqHeight)};
        // Named apart from the rows of the lists that open over the bar.
        setName("headCell" + std::to_string(index()));
        pushToLayer(make<QMQuad>(area.size(), 0x000000), area.origin())->setAlpha(0);
    }
};

namespace {
constexpr Size kCellSize{100, 100};
constexpr Rect kInfoArea{0, 0, 320, 140};

/// Level, stamina, diamonds and gold.
std::vector<HeadCell> cellRecords() {
    return {{97, 80, 15, -10}, {182, 80, 123, -10}, {128, 80, 322, -10}, {169, 80, 461, -10}};
}
}

HeadPanel::HeadPanel()
    : SlidingBar(PanelRemark::MAIN_HEAD_PANEL, Edge::Top, RoleDisplay::kRestY,
                 {.dataEvents = {DataEvent::On_RoleProp_Change}}) {}

void HeadPanel::init() {
    display_ = make<RoleDisplay>();
    cells_ = make<Chooser<HeadPanelView>>(kCellSize, cellRecords());
    infoArea_ = make<QMQuad>(kInfoArea.size(), 0x000000);
    infoArea_->setAlpha(0);
    infoArea_->setName("playerInfo");
    ServerTime::instance().add(this, [this] { tick(); });
}

// Each showing puts the displays in, bottom first. The VIP button lies over the cells and the information area, with
// its level still readable on it; the display stands where the bar does.
void HeadPanel::showNotify() {
    addChild(display_);
    addChild(cells_);
    addChild(infoArea_, kInfoArea.origin());
    addChild(display_->vipButton());
    addChild(display_->vipLevel());
    unregisteWorldData();
    onTap(infoArea_, [] { make<PlayInfoPop>()->show(); });
    SlidingBar::showNotify();
    updateData();
}

void HeadPanel::unregisteWorldData() {
    if (infoArea_) infoArea_->removeEventListener(kTouch, this);
}

/// The bar's own subscription; the home world's, on the same change, runs the full refresh.
void HeadPanel::update(std::string_view) {
    display_->refreshDiamonds();
}

void HeadPanel::tick() {
    ServerTime::instance().getVigorTime();
    updateData();
}

void HeadPanel::updateData() {
    display_->refresh();
    cells_->setConfigs(cellRecords());
}

}
