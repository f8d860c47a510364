/*
 * Puts one hero at a time on a pedestal built once in init(). The seat and the figure go into
 * heroLayer_, the level, name and stars into labels_, so that addHero() can clear the last hero by
 * emptying those two layers, while the pedestal and the plates, which are children of the sprite
 * itself, stay. Both layers are made in init(), so addHero() and removeHero() need it to have run;
 * a hero given to the constructor waits in hero_ until then.
 */
#include "screens/common/HeroNewSprite.h"

#include "model/hero/HeroModel.h"
#include "screens/common/Icons.h"
#include "screens/common/ViewDataHelper.h"
#include "ui/Controls.h"
#include "ui/figure/HeroAva.h"
#include "ui/primitives/ChangeFlashing.h"

namespace veyra {
namespace {
constexpr ImageOptions kCentered{.isRePivot = true};
constexpr Point kStageCenter{0, -20};
constexpr Point kLevelPlateAt{-5, -130};
constexpr Point kLevelAt{-3, -119};
constexpr Point kEmptySeatAt{-10, 80};
constexpr Point kSeatAt{0, 80};
constexpr Point kFigureAt{10, 75};
constexpr Point kMountDrop{0, 20};
constexpr Point kNamePlateAt{0, 130};
constexpr Point kNameOrigin{-100, 115};
constexpr Rect kNameBox{0, 0, 200, 30};
constexpr std::uint32_t kHintColor = 0x52B410;
constexpr Point kStarFrameAt{0, 153};
constexpr Point kStarsOrigin{-93, 161};

Ref<QMQuadText> nameText(const std::string& text, std::uint32_t color) {
    return make<StrokeQuadText>(text, kNameBox, TextStyle{.size = 30, .color = color, .stroke = true});
}
}

HeroNewSprite::HeroNewSprite(Ref<HeroModel> hero, bool canTouch, bool /*flash*/)
    : hero_(std::move(hero)), canTouch_(canTouch) {}

void HeroNewSprite::init() {
    setName("pedestal");
    setTouchGroup(true);
    addImage("lvUpRoleBg", kStageCenter, kCentered);
    addImage("lvUpRoleBox", kStageCenter, kCentered);
    addImage("heroLvBg", kLevelPlateAt, kCentered);
    heroLayer_ = addSprite(kStageCenter);
    labels_ = addSprite();
    if (hero_) addHero(hero_);
}

void HeroNewSprite::addHero(Ref<HeroModel> hero, bool flash) {
    // Clearing first lets a caller swap heroes without calling removeHero() itself.
    removeHero();
    hero_ = std::move(hero);
    if (!hero_) {
        // An empty seat returns before addPlates(), so it has a name plate and a star frame only
        // if a hero stood here before.
        heroLayer_->addImage("upLevelSeat_unForm", kEmptySeatAt, kCentered);
        if (canTouch_) heroLayer_->addImage("tf_clickSelect", {}, kCentered);
        return;
    }

    addFigure();
    addPlates();
    labels_->addGlyphs("L" + std::to_string(hero_->lv()), kLevelAt,
                       {.type = "font_white", .algin = GlyphAlign::Center});
    addName(flash);
    stars_ = labels_->addChild(ViewDataHelper::getStars(hero_->starData.star, false), kStarsOrigin);
}

// Each hero brings its own name plate and star frame. They outlast the hero, so that an empty seat keeps them, and
// give way to the next hero's pair rather than piling up under it.
void HeroNewSprite::addPlates() {
    if (namePlate_) namePlate_->release();
    if (starFrame_) starFrame_->release();
    namePlate_ = addImage("equip_nameBox_195_68", kNamePlateAt, kCentered);
    starFrame_ = addImage("heroStarBox", kStarFrameAt, kCentered);
    // labels_ is a child already; adding it again after the new plates brings the texts and stars
    // above them, where they would otherwise be covered.
    addChild(labels_);
}

void HeroNewSprite::addFigure() {
    // A rider's seat and figure move down together: the seat goes from y 80 to 100 and the figure
    // from 75 to 95.
    const Point drop = hero_->horseName().empty() ? Point{} : kMountDrop;
    heroLayer_->addImage("upLevelSeat", kSeatAt + drop, kCentered);
    figure_ = heroLayer_->addChild(heroAva(*hero_), kFigureAt + drop);
    figure_->setScaleX(-1);
    figure_->horseStand();
}

void HeroNewSprite::addName(bool flash) {
    const auto name = nameText(hero_->name, hero_->rareData.color);
    if (!flash) {
        labels_->addChild(name, kNameOrigin);
        return;
    }
    const auto hint = nameText(Language::getTextFromId("showProp"), kHintColor);
    const auto flashing = labels_->addChild(make<ChangeFlashing>(ChangeFlashing::List{name, hint}), kNameOrigin);
    flashing->setAlpha(kNearlyOpaque);
    flashing->changeProp();
}

void HeroNewSprite::removeHero() {
    heroLayer_->releaseChild();
    labels_->releaseChild();
    // The layers have let go of these two, so the references go as well, and changeHourse() and
    // setStarUnvisible() skip them until the next hero.
    figure_.reset();
    stars_.reset();
}

void HeroNewSprite::changeHourse() {
    if (figure_) figure_->horseStand();
}

// Hides only the present pair. The next addHero() makes both anew, so a caller that wants no stars
// has to ask again after it.
void HeroNewSprite::setStarUnvisible() {
    if (starFrame_) starFrame_->setVisible(false);
    if (stars_) stars_->setVisible(false);
}

}
