#include "screens/formation/HeroFormChooserView.h"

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

constexpr int kStatusLayers = 2;

}

Point HeroFormChooserView::initPos() const {
    return gridPos(kColumns, kFirstCenter, kPitch);
}

void HeroFormChooserView::init() {
    if (config.hero) {
        addIcon(*this, *config.hero, {});
        pushEmptyLayers();
        pushStatus(kind_->markOf(*config.hero));
    } else {
        addIcon(*this, *config.excEquip, {});
        pushImage("tf_excBody", kExclusiveLabel, {.centered = true});
        pushStatus(kind_->markOf(*config.excEquip));
    }
    // All but transparent, and hit-tested.
    scq_ = pushToLayer(make<QMQuad>(kHitArea.size(), 0xFFFFF6), kHitArea.origin());
    scq_->setAlpha(0.01);
    scq_->setName("choose_" + (config.hero ? config.hero->hid : config.excEquip->id));
}

void HeroFormChooserView::pushStatus(std::string_view mark) {
    marked_ = !mark.empty();
    if (!marked_) return pushEmptyLayers(kStatusLayers);
    pushImage("black_mask", {}, {.centered = true});
    pushImage(mark, {}, {.centered = true});
}

bool HeroFormChooserView::endEffect(const RowTouch& touch) {
    const bool refused = marked_ && kind_->refusesMarked();
    if (touch.hit == scq_.get() && !refused) reportClick();
    return ListRow::endEffect(touch);
}

void HeroFormChooserView::reportClick() {
    if (config.hero) {
        playHeroSound(*config.hero);
    } else {
        QMGame::gameSound().playSE("se_huijinshizhe");
    }
    dispatchClickEvent();
    NewbeeManager::raise();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

}
