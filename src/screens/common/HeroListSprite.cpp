/*
 * Shows the player's heroes in a strip that scrolls sideways, and turns a tap into navigation. A
 * row raises VIEW_CLICK on the list's chooser, and onHeroTap() hears it, opens the hero panel if
 * another is current, and emits heroTapped. update() fetches the heroes again, while refresh()
 * keeps the list and refreshes its chooser. The copy variant differs just in heroesToShow().
 */
#include "screens/common/HeroListSprite.h"

#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "screens/common/Icons.h"
#include "screens/common/RowIcons.h"
#include "support/Singleton.h"
#include "ui/Lists.h"
#include "ui/screen/Navigation.h"
#include "ui/screen/PanelRemark.h"

namespace veyra {
namespace {

constexpr ListLayout kLayout{.size = {534, 100}, .item = {100, 100}, .scroll = {.path = ScrollAxis::SCROLL_X}};
constexpr Point kFirstCell{60, 50};
constexpr double kCellPitch = 106;
constexpr Point kSummonerMarkOffset{-94, -58};

HeroListSprite::Heroes sortedHeroes() {
    return DataHelper::getHeroList({.isSort = true});
}

// Makes a separate model from the hero's id and server data, so that the strip does not hold the
// player's own object.
Ref<HeroModel> copyOf(const Ref<HeroModel>& hero) {
    auto copy = make<HeroModel>(hero->globalId);
    copy->update(hero->serverData);
    return copy;
}

}

/// A tap on a hero of the strip.
struct HeroViewClick : Event {
    Ref<HeroModel> hero;
};

/// One hero of the strip. The one that the hero screens are showing has a brighter frame.
class HeroListView : public ListRow<Ref<HeroModel>> {
public:
    /// Raised on the strip's list.
    static constexpr EventType<HeroViewClick> VIEW_CLICK{"VIEW_CLICK"};

    using ListRow::ListRow;

private:
    // Index 2 stands at 60 + 2 * 106 = 272.
    Point initPos() const override { return kFirstCell + Point{kCellPitch * index(), 0}; }

    void init() override {
        const bool chosen = config == StaticLibrary::instance().HeroPanel_Hero;
        pushImage(chosen ? "hero_list_choose_bg" : "hero_list_unChoose_bg", {}, {.isRePivot = true});
        addIcon(*this, *config, {-1, -1}, {.scale = 0.8, .fontSize = 25, .onTap = [this] { choose(); }});
        const auto mark = pushImage("tf_otherBody", kSummonerMarkOffset);
        mark->setScaleY(0.9);
        mark->setTouchable(false);
        // The mark is made for every hero and hidden on the others, so the row's layers do not
        // depend on the hero.
        mark->setVisible(config->isSumHero);
    }

    void choose() {
        // Held apart: the strip may be built anew for the tap.
        const auto hero = config;
        if (const auto chooser = parentChooser()) chooser->dispatchEvent(VIEW_CLICK, {.hero = hero});
        DataHelper::playHeroSound(*hero);
    }
};

void HeroListSprite::init() {
    setName("heroStrip");
    scroll_ = addChild(make<ScrollList<HeroListView>>(kLayout, heroesToShow()));
    scroll_->chooser().addEventListener(HeroListView::VIEW_CLICK, this,
                                        [this](const HeroViewClick& click) { onHeroTap(click.hero); });
}

Ref<HeroListSprite> HeroListSprite::instance() {
    return refOf(&singleton<HeroListSprite>());
}

const HeroListSprite::Heroes& HeroListSprite::heroes() const {
    return scroll_->configs();
}

ScrollContainer& HeroListSprite::scroll() const {
    return *scroll_;
}

void HeroListSprite::update() {
    scroll_->setConfigs(heroesToShow());
}

void HeroListSprite::refresh() {
    scroll_->chooser().refresh();
}

HeroListSprite::Heroes HeroListSprite::heroesToShow() {
    return sortedHeroes();
}

HeroListSprite::Heroes HeroListCopySprite::heroesToShow() {
    // The old flag is false just once, so the copies are made at the first call, and a later
    // update() shows the same ones.
    if (!std::exchange(copied_, true)) {
        copies_ = sortedHeroes();
        std::ranges::transform(copies_, copies_.begin(), copyOf);
    }
    return copies_;
}

void HeroListSprite::onHeroTap(const Ref<HeroModel>& hero) {
    // When the hero panel is already open, HeroPanel_Hero is left as it is, and the listeners of
    // heroTapped decide what to do.
    if (currentPanelName() != PanelRemark::HERO_PANEL) {
        // The strip outlives a login: a hero that is no longer the player's opens the browser on the player's first.
        StaticLibrary::instance().HeroPanel_Hero = DataHelper::getHeroById(hero->globalId);
        openPanel(PanelRemark::HERO_PANEL);
    }
    // Carries the strip's own object, not the one looked up by id above.
    heroTapped.emit(hero);
}

}
