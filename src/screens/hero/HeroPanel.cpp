#include "screens/hero/HeroPanel.h"

#include <algorithm>

#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "protocol/DataEvent.h"
#include "screens/common/HeroFrameLayout.h"
#include "screens/common/HeroListSprite.h"
#include "screens/hero/HeroOutfitCon.h"
#include "screens/hub/RoleInfoSprite.h"
#include "ui/guide/NewBeeRebuild.h"

namespace veyra {
namespace {

using heroFrame::kBackAt;
using heroFrame::kStripAt;
using heroFrame::kTitleAt;

constexpr Point kLeftArrowAt{36, 500};
constexpr Point kRightArrowAt{604, 500};
constexpr Point kOutfitDrop{0, 25};
constexpr Point kSumHeroMarkAt{320, 334};

Ref<HeroModel>& shownHero() {
    return StaticLibrary::instance().HeroPanel_Hero;
}

}

HeroPanel::HeroPanel()
    : ActivePanel({.pngs = {"mc_book", "roleChoose"},
                   .bones = DataHelper::getHeroAvaList(),
                   ._blackQuad = true,
                   .needDispose = false,
                   .dataEvents = {DataEvent::On_Hero_Change}}) {}

void HeroPanel::loadHeroes() {
    heroes_ = DataHelper::getHeroList({.isSort = true});
    if (!shownHero() && !heroes_.empty()) shownHero() = heroes_.front();
}

void HeroPanel::init() {
    loadHeroes();
    addImage("hero_bg");
    addButton("btn_hero_back", kBackAt, [this] { close(); }, {.enlarged = true})->setName("heroBack");
    addRoleInfoOutsideHome(*this);
    addImage("img_myhero", kTitleAt, {.isRePivot = true});

    strip_ = addChild(HeroListSprite::instance(), kStripAt);
    // The strip lasts for the whole run: it takes up the heroes as they are now each time the browser opens.
    strip_->update();
    strip_->heroTapped.connect(this, [this](const Ref<HeroModel>& hero) {
        // The strip shows the player's own models, so the tapped one is the hero itself.
        if (hero) changeHero(hero);
    });
    addButton("roleChoose_left", kLeftArrowAt, [this] { step(-1); })->setName("heroLeft");
    addButton("roleChoose_right", kRightArrowAt, [this] { step(1); })->setName("heroRight");
    // The content at its own place first; the change of hero below makes it anew, a little lower.
    if (shownHero()) outfit_ = addChild(make<HeroOutfitCon>(shownHero()));

    sumHeroMark_ = addImage("sumHero_otherBody", kSumHeroMarkAt, {.isRePivot = true});
    sumHeroMark_->setTouchable(false);
    sumHeroMark_->setVisible(false);
    if (shownHero()) changeHero(shownHero());
}

void HeroPanel::step(int by) {
    if (heroes_.empty()) return;
    const auto found = std::ranges::find(heroes_, shownHero());
    const int count = static_cast<int>(heroes_.size());
    int index = found == heroes_.end() ? -1 : static_cast<int>(found - heroes_.begin());
    // A hero from outside the list steps to the last one leftwards and to the first one rightwards.
    index += by;
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    changeHero(heroes_[index]);
}

void HeroPanel::changeHero(const Ref<HeroModel>& hero) {
    shownHero() = hero;
    if (outfit_) {
        outfit_->removeFromParent(true);
        outfit_.reset();
    }
    outfit_ = addChild(make<HeroOutfitCon>(hero), kOutfitDrop);
    sumHeroMark_->setVisible(hero->isSumHero);
    addChild(sumHeroMark_);
    strip_->refresh();
    outfit_->refresh();
}

// The strip keeps the heroes it was built with: one gained meanwhile steps in with the arrows at once and joins the
// strip at the next opening.
void HeroPanel::update(std::string_view section) {
    loadHeroes();
    strip_->refresh();
    if (!outfit_) {
        if (shownHero()) changeHero(shownHero());
        return;
    }
    outfit_->refresh();
    outfit_->update(section);
}

// The hero changes stop first; the shared strip is only taken out, and the outfit goes before the rest.
void HeroPanel::onRelease() {
    if (auto* world = parentWorld()) world->unregisteDataEvents(this);
    if (strip_) {
        strip_->heroTapped.disconnect(this);
        // The next hero screen may have put it up already.
        if (strip_->parent() == this) strip_->removeFromParent();
    }
    if (outfit_) outfit_->release();
    ActivePanel::onRelease();
}

void HeroPanel::close() {
    closeToDefault();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

}
