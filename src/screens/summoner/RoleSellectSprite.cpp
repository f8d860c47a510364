/*
 * Runs a horizontal carousel of summoners, as icons or as hero cards, whose cells shrink and fade
 * with their distance from the middle. Two lists share one scroller: the selectable summoners, and
 * a read-only tail that is placed right behind them. Each scroll step calls changeViewSize(),
 * which moves the tail and has every cell work out its look from its list's x. Taps and stops of
 * the scroller are passed on as events of the carousel itself, so its users need not know the
 * lists inside.
 */
#include "screens/summoner/RoleSellectSprite.h"

#include <cmath>

#include "model/DataHelper.h"
#include "model/role/SummonerModel.h"
#include "screens/common/Icons.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "ui/Lists.h"
#include "ui/core/QMGame.h"
#include "ui/list/ScrollTargetContainer.h"
#include "ui/particle/QMParticle.h"

namespace veyra {
namespace {

/// A cell whose look follows its distance from the middle of the carousel.
class CarouselCell : public ListRow<Ref<SummonerModel>> {
public:
    using ListRow::ListRow;

    // The scroller stands at the screen's centre, so an offset of 0 is the middle. With the list
    // at x -240 and cells 120 wide, cell 2 gets -240 + 240 = 0 and cell 3 gets 120.
    void changeSize(double listX) { lookAt(listX + index() * itemWidth()); }

protected:
    /// The offset is negative left of the middle.
    virtual void lookAt(double offset) = 0;

    void setFace(Ref<QMQuadBatch> face) {
        face_ = pushToLayer(std::move(face), {});
        face_->setName(config->id);
        onRowTap([this] { dispatchClickEvent(); });
    }

    void shrinkFace(double scale) const {
        face_->setScale(scale);
        // The alpha falls with the square of the scale: at half size a face keeps a quarter of its
        // opacity.
        face_->setAlpha(kNearlyOpaque * scale * scale);
    }

    Ref<QMQuadBatch> face_;
};

class RoleSellectView : public CarouselCell {
public:
    using CarouselCell::CarouselCell;

    static constexpr Size kItemSize{127, 112};
    static constexpr double kWindowHeight = 112;

private:
    static constexpr double kVanishingDistance = 640;

    Point initPos() const override { return {index() * itemWidth(), itemHeight() / 2}; }

    void init() override {
        setFace(summonerIcon(*config));
        if (config->minShowType != "defense") return pushEmptyLayers();
        pushImage("tf_hasDefense", {}, {.isRePivot = true});
        // The list holds references to the models, so clearing the type here changes the shared
        // model: the mark shows once, and a cell built later for the same summoner goes without
        // it.
        config->minShowType.clear();
    }

    // An offset of 320 gives half size. From 640 on the scale is held at 0, as it would otherwise
    // turn negative.
    void lookAt(double offset) override { shrinkFace(std::max(0.0, 1 - std::abs(offset) / kVanishingDistance)); }
};

class RoleCardView : public CarouselCell {
public:
    using CarouselCell::CarouselCell;

    static constexpr Size kItemSize{120, 160};
    static constexpr double kWindowHeight = 300;

private:
    static constexpr double kRestY = 200;
    static constexpr double kVanishingDistance = 960;
    static constexpr double kRedrawSeconds = 0.1;
    static constexpr Point kGlowStart{0, -10};

    Point initPos() const override { return {index() * itemWidth(), kRestY}; }

    void init() override {
        if (const auto hero = DataHelper::getOwnHero(*config)) {
            showHero(*hero);
        } else {
            logMissing("own hero of summoner", config->id);
            setFace(summonerIcon(*config));
        }
        // The first card keeps the whole list's batches fresh.
        if (index() == 0) {
            redraw_ = QMGame::juggler().repeatCall(this, kRedrawSeconds, 0, [this] {
                if (const auto list = parentChooser()) list->setPage();
            });
        }
    }

    void showHero(const HeroModel& hero) {
        setFace(heroBigIcon(hero));
        // A hero without a particle effect leaves glow_ null, and lookAt() then stops after the
        // face.
        if (hero.rareData.pex.empty()) return;
        // The glow starts just above the card's rest point, in the list itself, until the first layout moves it.
        glow_ = make<QMParticle>(hero.rareData.pex);
        if (const auto list = parentChooser()) list->addChild(glow_, pos() + kGlowStart);
    }

    void lookAt(double offset) override {
        // At an offset of 480 the distance is 0.5: the card is drawn 480 * 0.5 / 4 = 60 towards
        // the middle, rises by 160 * 2 * pi * 0.25, about 251, and has half its size. In the
        // middle all these terms are 0 and it rests at kRestY.
        const double distance = std::min(1.0, std::abs(offset) / kVanishingDistance);
        const Point place{pos().x - offset * distance / 4, kRestY - itemHeight() * 2 * kPi * distance * distance};
        shrinkFace(1 - distance);
        face_->setPosition(place);
        face_->setShearY(-offset / kVanishingDistance);
        if (!glow_) return;
        // Particles can't be batched, so the glow lies in the list itself, which releases it.
        parentChooser()->addChild(glow_, place)->setScale(1 - distance);
    }

    /// The repeated call stops and the glow goes before the card does.
    void onRelease() override {
        redraw_.cancel();
        // The glow is a child of the list and not of this card, so releasing the card alone would
        // leave it behind.
        if (const auto glow = std::exchange(glow_, nullptr)) glow->release();
        CarouselCell::onRelease();
    }

    Ref<QMParticle> glow_;
    JobHandle redraw_;
};

template <class Cell>
Ref<BaseChooser> listOf(RoleSellectSprite::Summoners summoners) {
    auto list = make<Chooser<Cell>>(Cell::kItemSize, std::move(summoners));
    // What the list measures changes as its cells shrink.
    list->setFixedWidth(list->rowCount() * Cell::kItemSize.width);
    return list;
}

void changeSizes(BaseChooser& list) {
    // The cast is unchecked. It holds because listOf() is used only with the two cell types above,
    // which both derive from CarouselCell.
    for (const auto& cell : list.views()) static_cast<CarouselCell&>(*cell).changeSize(list.x());
}

}

RoleSellectSprite::RoleSellectSprite(Summoners roleDAtas, int firstIndex, Summoners readOnlyData, ViewType vType)
    : roleDAtas_(std::move(roleDAtas)), readOnlyData_(std::move(readOnlyData)), vType_(vType), firstIndex_(firstIndex) {
    // Both lists get the same kind of cell, so the tail's cells have the same width and follow the
    // same curve.
    const auto list = cards() ? listOf<RoleCardView> : listOf<RoleSellectView>;
    chooser_ = list(roleDAtas_);
    readOnlyChooser_ = list(readOnlyData_);
    scroll_ = make<ScrollTargetContainer>(chooser_, Size{chooser_->itemSize().width, windowHeight()},
                                          ScrollOptions{.path = ScrollAxis::SCROLL_X});
}

double RoleSellectSprite::windowHeight() const {
    return cards() ? RoleCardView::kWindowHeight : RoleSellectView::kWindowHeight;
}

void RoleSellectSprite::init() {
    setName("carousel");
    addChild(scroll_, {kDesignCenter.x, 0});
    // The scroller was given only chooser_, so the tail is added by hand and changeViewSize() has
    // to place it.
    scroll_->addChild(readOnlyChooser_);
    scroll_->setAnimationExcuteTime(move_time);
    const Size window{kDesignSize.width, windowHeight()};
    // The scroller's origin is the screen's centre, so the clip starts half a width to its left to
    // cover the whole width.
    scroll_->changeClipPos({-window.width / 2, 0});
    scroll_->changeClipSize(window);
    scroll_->onScroll(this, [this] { changeViewSize(); });
    // The jump to the first card comes before the listeners below are added, so an event it sends
    // at once isn't passed on as a choice.
    if (firstIndex_ != 0) scroll_->moveToX(firstIndex_, false);

    chooser_->addEventListener(ChooserEvent::CHOOSER_EVENT, this, &RoleSellectSprite::onChooserClick);
    scroll_->addEventListener(ChooserEvent::CHOOSER_EVENT, this, &RoleSellectSprite::onRest);
    scroll_->addEventListener(ChooserEvent::MoveStart_Event, this, [this](const ChooserEvent& move) {
        dispatchEvent(ChooserEvent::MoveStart_Event, {.index = move.index});
    });
}

void RoleSellectSprite::onRelease() {
    // The tail's member is emptied first, and from then on changeViewSize() returns early if a
    // scroll still reports during the release.
    for (auto* part : {&readOnlyChooser_, &chooser_}) {
        if (const auto list = std::exchange(*part, nullptr)) list->release();
    }
    if (const auto scroller = std::exchange(scroll_, nullptr)) scroller->release();
    QMSprite::onRelease();
}

int RoleSellectSprite::endIndex() const {
    return scroll_ ? scroll_->endIndex() : 0;
}

void RoleSellectSprite::moveTo(int index) {
    if (scroll_) scroll_->moveToX(index);
}

void RoleSellectSprite::changeViewSize() {
    if (!chooser_ || !readOnlyChooser_) return;
    changeSizes(*chooser_);
    // The tail goes on from the last selectable summoner, and its looks count from the same middle.
    readOnlyChooser_->setX(chooser_->x() + chooser_->rowCount() * chooser_->itemSize().width);
    changeSizes(*readOnlyChooser_);
    readOnlyChooser_->setPage();
    chooser_->setPage();
}

void RoleSellectSprite::onChooserClick(const ChooserEvent& click) {
    // A tap on the card already in the middle moves nothing but is still reported. For other cards
    // the click events go out without waiting for the scroll to finish.
    if (click.index != endIndex()) moveTo(click.index);
    dispatchEvent(ChooserEvent::CHOOSER_EVENT, {.index = click.index});
    dispatchEvent(ChooserEvent::Clicked_Event, {.index = click.index, .eventType = click.index});
}

void RoleSellectSprite::onRest(const ChooserEvent& rest) {
    // The end of the move is told before the general chooser event. A tap that scrolls thus sends
    // CHOOSER_EVENT twice, at the click and again at rest, so listeners have to bear the repeat.
    dispatchEvent(ChooserEvent::MoveEnd_EVENT, {.index = rest.index, .eventType = rest.index});
    dispatchEvent(ChooserEvent::CHOOSER_EVENT, {.index = rest.index});
}

}
