/*
 * Plays one or two stages in a single popup and steps through them by tap. init() looks the hero
 * up in the summoner table and begins with the summoner if a row is found, otherwise with the
 * hero. A stage grows from a tenth of its size, and a tap on the full-sized stage shrinks it; the
 * end of that tween brings the hero or removes the popup. stage_ is the gate: tapped() acts only
 * on the two resting stages, so a tap starts no second tween over a running one.
 */
#include "screens/hero/SumHeroPop.h"

#include "config/GameData.h"
#include "model/hero/HeroModel.h"
#include "protocol/ItemId.h"
#include "screens/common/Icons.h"
#include "screens/common/LeaderManager.h"
#include "screens/common/RayLight.h"
#include "ui/Controls.h"
#include "ui/figure/HeroAva.h"

namespace veyra {
namespace {

constexpr Point kSummonerCentre{320, 480};
constexpr Point kHeroCentre{320, 300};
constexpr double kSmall = 0.1;
constexpr double kStageSeconds = 0.5;

constexpr Point kSummonerTitleAt{320, 170};
constexpr Point kPortraitAt{320, 553.15};
constexpr Point kSummonerPlateAt{320, 800};
constexpr Rect kSummonerName{170, 778, 300, 44};

constexpr Point kHeroTitleAt{320, 110};
constexpr double kFigureScale = 1.4;
constexpr Point kSeatAt{320, 410};
constexpr Point kFigureAt{320, 405};
constexpr Point kSumHeroMarkAt{470, 240};
constexpr Point kInfoPlateAt{320, 530};
constexpr Point kAttributeAt{205, 530};
constexpr double kAttributeScale = 1.3;
constexpr Rect kHeroName{235, 510, 200, 40};

/// The last row of the summoner table whose own hero this is; null if there is none.
Value summonerOf(std::string_view heroId) {
    Value found;
    for (const auto& row : GameData::getItems("role")) {
        if (row["hero"].toText() == heroId) found = row;
    }
    return found;
}

}

void SumHeroPop::init() {
    // The outer sprite is the one that scales; the inner one holds the pictures.
    stageCon_ = addSprite();
    content_ = stageCon_->addSprite();
    stageCon_->setScale(kSmall);
    onTap(refOf(this), [this] { tapped(); });
    hero_ = make<HeroModel>(heroId_);
    summonerRow_ = summonerOf(heroId_);
    summonerRow_.isNull() ? showHero() : showSummoner();
}

void SumHeroPop::onRelease() {
    if (light_) light_->stop();
    removeEventListener(kTouch, this);
    BasePopup::onRelease();
}

// Moves the outer sprite to the centre and the inner one back by the same amount, so children keep
// the popup's coordinates while scaling runs about the centre. With the centre at y 480, a picture
// at y 800 lies 32 below it at scale 0.1 and 320 below it at full size.
void SumHeroPop::centreOn(Point centre) {
    stageCon_->setPosition(centre);
    content_->setPosition({-centre.x, -centre.y});
}

void SumHeroPop::startLight(Point centre) {
    light_ = content_->addChild(make<RayLight>(), centre);
    light_->start();
}

void SumHeroPop::showSummoner() {
    stage_ = Stage::SummonerGrowing;
    centreOn(kSummonerCentre);
    startLight(kSummonerCentre);
    // Without a portrait the stage still leads on to the hero.
    ava_ = LeaderManager::createRole(summonerRow_["longgu"].toText());
    if (ava_) content_->addChild(ava_, kPortraitAt);
    content_->addImage("tf_SumHeroAdd", kSummonerTitleAt, {.isRePivot = true});
    content_->addImage("heroChooseTitleBg", kSummonerPlateAt, {.isRePivot = true});
    content_->addText(summonerRow_["name"], kSummonerName, {.size = 30, .stroke = true});
    grow(Stage::Summoner);
}

void SumHeroPop::showHero() {
    stage_ = Stage::HeroGrowing;
    // Clears the summoner's pictures; on a direct start there is nothing to clear.
    content_->releaseChild();
    centreOn(kHeroCentre);
    startLight(kHeroCentre);
    content_->addImage("upLevelSeat", kSeatAt, {.isRePivot = true, .scale = kFigureScale});
    const auto figure = content_->addChild(heroAva(*hero_), kFigureAt);
    ava_ = figure;
    figure->setScale(kFigureScale);
    // Mirrors the figure. It has to follow setScale(), which sets both axes and would undo it.
    figure->setScaleX(-kFigureScale);
    figure->horseStand();
    content_->addImage("tf_getNewHero", kHeroTitleAt, {.isRePivot = true});
    content_->addImage("sumHero_otherBody", kSumHeroMarkAt, {.isRePivot = true})->setVisible(!summonerRow_.isNull());
    content_->addImage("heroInfoTipBg", kInfoPlateAt, {.isRePivot = true});
    const auto type = static_cast<std::size_t>(hero_->heroType);
    // A type outside the table gets no icon; a negative one would turn into a huge number in the
    // cast and is left out too.
    if (type < std::size(itemId::AttributeBooks)) {
        content_->addImage("attributeIcon_" + std::string(itemId::AttributeBooks[type]), kAttributeAt,
                           {.isRePivot = true, .scale = kAttributeScale});
    }
    content_->addText(hero_->name, kHeroName, {.size = 30, .color = hero_->rareData.color});
    grow(Stage::Hero);
}

void SumHeroPop::grow(Stage shown) {
    // The resting stage is set only when the tween completes, which is what makes earlier taps
    // count for nothing.
    tween(stageCon_, kStageSeconds).to(prop::scale, 1.0).onComplete(this, [this, shown] { stage_ = shown; });
}

void SumHeroPop::shrink(std::function<void()> then) {
    tween(stageCon_, kStageSeconds).to(prop::scale, kSmall).onComplete(this, std::move(then));
}

void SumHeroPop::tapped() {
    if (stage_ == Stage::Summoner) {
        stage_ = Stage::SummonerShrinking;
        shrink([this] { showHero(); });
    } else if (stage_ == Stage::Hero) {
        stage_ = Stage::HeroShrinking;
        shrink([this] {
            stage_ = Stage::Closed;
            remove();
        });
    }
}

}
