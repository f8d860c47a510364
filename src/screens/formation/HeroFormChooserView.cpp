#include "screens/formation/HeroFormChooserView.h"

#include "model/DataHelper.h"
#include "screens/common/Icons.h"
#include "screens/common/RowIcons.h"
#include "ui/Controls.h"
#include "ui/primitives/QMQuadBatch.h"

namespace veyra {
namespace {

constexpr int kColumns = 6;
constexpr Point kFirstCenter{80, 64};
constexpr Size kPitch{95, 110};

// From a cell's centre.
constexpr Point kExclusiveLabel{-3, -43};
constexpr Rect kHitArea{-40, -46, 85, 93};

constexpr int kBandLayers = 4;

}

Point HeroFormChooserView::initPos() const {
    return gridPos(kColumns, kFirstCenter, kPitch);
}

void HeroFormChooserView::init() {
    heroData_ = config.hero;
    excEquipData_ = config.excEquip;
    // The first layers are kept for a band behind the rows, which the cells leave empty.
    pushEmptyLayers(kBandLayers);
    if (heroData_) {
        addIcon(*this, *heroData_, {});
        pushEmptyLayers();
    } else {
        addIcon(*this, *excEquipData_, {});
        pushImage("tf_excBody", kExclusiveLabel, {.isRePivot = true});
    }
    // The mask's layer lies under the mark's, and both under the hit area. Both stay empty until the cell is marked.
    mask_ = pushToLayer(make<QMQuadBatch>(), {});
    tf_hasOnForm_ = pushImage("tf_hasOnForm", {}, {.isRePivot = true});
    tf_hasOnForm_->setVisible(false);
    // All but transparent, and hit-tested.
    scq_ = pushToLayer(make<QMQuad>(kHitArea.size(), 0xFFFFF6), kHitArea.origin());
    scq_->setAlpha(0.01);
    scq_->setName("choose_" + (heroData_ ? heroData_->hid : excEquipData_->id));
    checkClickStatus();
}

void HeroFormChooserView::checkClickStatus() {
    setStatusMode(heroData_ ? kind_->isPlaced(*heroData_) : kind_->isPlaced(*excEquipData_));
}

void HeroFormChooserView::setStatusMode(bool marked, std::string_view status, std::string_view mask) {
    marked_ = marked;
    if (!mask_ || !tf_hasOnForm_) return;
    tf_hasOnForm_->setPicture(status);
    tf_hasOnForm_->setVisible(marked_);
    mask_->reset();
    if (marked_) mask_->addObject(QMutils::getIMG(mask, {.isRePivot = true}));
}

bool HeroFormChooserView::endEffect(const RowTouch& touch) {
    if (touch.hit == scq_.get()) reportClick(touch.point);
    return ListRow::endEffect(touch);
}

void HeroFormChooserView::reportClick(Point clickPoint) {
    const auto chooser = parentChooser();
    // A hero is heard once the list has its click, a piece as it is clicked. The entry is held apart, since the list
    // may build its cells anew for the click.
    if (const auto hero = heroData_) {
        if (chooser) chooser->dispatchEvent(On_HeroView_Click, {.hero = hero, .clickPoint = clickPoint});
        DataHelper::playHeroSound(*hero);
    } else {
        QMGame::gameSound().playSE("se_huijinshizhe");
        if (chooser) {
            chooser->dispatchEvent(On_ExcEquipView_Click, {.excEquip = excEquipData_, .clickPoint = clickPoint});
        }
    }
    NewbeeManager::raise();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

}
