#include "screens/formation/HeroFormChooserView.h"

#include "model/DataHelper.h"
#include "screens/common/Icons.h"
#include "screens/common/RowIcons.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr int kColumns = 6;
constexpr Point kFirstCenter{80, 64};
constexpr Size kPitch{95, 110};

// From a cell's centre.
constexpr Point kExclusiveLabel{-3, -43};
constexpr Rect kHitArea{-40, -46, 85, 93};

constexpr int kBandLayers = 4;
constexpr int kStatusLayers = 2;

}

Point HeroFormChooserView::initPos() const {
    return gridPos(kColumns, kFirstCenter, kPitch);
}

void HeroFormChooserView::init() {
    // The first layers are kept for a band behind the rows, which the cells leave empty.
    pushEmptyLayers(kBandLayers);
    if (config.hero) {
        addIcon(*this, *config.hero, {});
        pushEmptyLayers();
    } else {
        addIcon(*this, *config.excEquip, {});
        pushImage("tf_excBody", kExclusiveLabel, {.centered = true});
    }
    checkClickStatus();
    // All but transparent, and hit-tested.
    scq_ = pushToLayer(make<QMQuad>(kHitArea.size(), 0xFFFFF6), kHitArea.origin());
    scq_->setAlpha(0.01);
    scq_->setName("choose_" + (config.hero ? config.hero->hid : config.excEquip->id));
}

void HeroFormChooserView::checkClickStatus() {
    const auto mark = config.hero ? kind_->markOf(*config.hero) : kind_->markOf(*config.excEquip);
    setStatusMode(!mark.empty(), mark);
}

void HeroFormChooserView::setStatusMode(bool marked, std::string_view status, std::string_view mask) {
    marked_ = marked;
    if (!marked_) return pushEmptyLayers(kStatusLayers);
    pushImage(mask, {}, {.centered = true});
    pushImage(status, {}, {.centered = true});
}

bool HeroFormChooserView::endEffect(const RowTouch& touch) {
    const bool refused = marked_ && kind_->refusesMarked();
    if (touch.hit == scq_.get() && !refused) reportClick(touch.point);
    return ListRow::endEffect(touch);
}

void HeroFormChooserView::reportClick(Point clickPoint) {
    const auto chooser = parentChooser();
    // A hero is heard once the list has its click, a piece as it is clicked. The entry is held apart, since the list
    // may build its cells anew for the click.
    if (const auto hero = config.hero) {
        if (chooser) chooser->dispatchEvent(On_HeroView_Click, {.hero = hero, .clickPoint = clickPoint});
        DataHelper::playHeroSound(*hero);
    } else {
        QMGame::gameSound().playSE("se_huijinshizhe");
        if (chooser) {
            chooser->dispatchEvent(On_ExcEquipView_Click, {.excEquip = config.excEquip, .clickPoint = clickPoint});
        }
    }
    NewbeeManager::raise();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

}
