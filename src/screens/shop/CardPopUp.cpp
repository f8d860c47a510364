/*
 * Plays the reveal of a card draw on one shared popup. showCard() stores the result and starts an
 * opening through playEffect(), whose end calls showList() to fly the cards to their slots. A tap
 * then either plays the second batch the same way or floats the awards and hides the popup.
 * dataArr carries the result between these steps, and onTapped() empties its second entry once
 * that batch has been taken. isPlay blocks taps while something moves, and hasClear blocks them
 * once the closing tap has come.
 */
#include "screens/shop/CardPopUp.h"

#include <cmath>

#include "config/GameData.h"
#include "model/ColorData.h"
#include "model/DataHelper.h"
#include "model/hero/HeroModel.h"
#include "model/item/ItemModel.h"
#include "screens/common/Icons.h"
#include "screens/common/PopupHooks.h"
#include "support/Log.h"
#include "support/Text.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"
#include "ui/core/QMGame.h"
#include "ui/particle/QMParticle.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/primitives/QMMovieClip.h"
#include "ui/primitives/QMQuad.h"
#include "ui/text/QMBitmapText.h"
#include "ui/text/QMQuadText.h"

namespace veyra {
namespace {

constexpr double kShadeAlpha = 0.75;
constexpr Point kOpening{320, 400};
constexpr Point kSparkles{320, 320};
constexpr double kSwirlScale = 10.0 / 3;
constexpr int kOpeningFps = 24;
constexpr Point kFlyFrom{320, 350};
constexpr double kFlySeconds = 0.2;
constexpr double kCardGlowScale = 0.7;
constexpr double kFragmentSignScale = 0.8;
constexpr double kFragmentSignBelow = 40;

constexpr Point kSlots[] = {{198, 174}, {426, 174}, {127, 388}, {496, 388}, {312, 523}, {315, 335}};
constexpr Point kSingleSlot{320, 350};

constexpr double kAwardX = 320;
constexpr Rect kAwardName{0, 0, 200, 40};
constexpr double kAwardNameSize = 30;
// The fragment sign stands this far from the line's start for each character of the name.
constexpr double kSignPerCharacter = 30;
// The glyphs stand on this line, which centres them on the line's middle.
constexpr double kGlyphBaseline = 13;
constexpr int kItemTable = 6;

}

CardPopUp::CardPopUp() {
    setName("cardReveal");
}

CardPopUp& CardPopUp::instanse() {
    return singleton<CardPopUp>();
}

void CardPopUp::init() {
    addQuad(kDesignArea, 0x000000, kShadeAlpha)->setName("cardShade");
    addEventListener(kTouch, this, [this](const TouchEvent& touch) {
        if (touch.ended()) onTapped();
    });
}

Point CardPopUp::cardSlot(int index, int batchSize) {
    // Index 0 depends on the batch size: alone the card goes to {320, 350}, in a larger batch to
    // {198, 174}.
    if (index == 0 && batchSize == 1) return kSingleSlot;
    if (index < 0 || index >= static_cast<int>(std::size(kSlots))) return {};
    return kSlots[index];
}

void CardPopUp::setCardLocation(const Ref<QMSprite>& card, int index) {
    card->setPosition(kFlyFrom);
    card->setScale(0);
    const auto slot = cardSlot(index, batchSize_);
    // The flights of a batch start together and last the same 0.2 seconds, so whichever ends first
    // may unlock the taps for the whole batch.
    tween(card, kFlySeconds).to(prop::x, slot.x).to(prop::y, slot.y).to(prop::scale, 1).onComplete(this, [this] {
        isPlay = false;
    });
}

void CardPopUp::showCard(Value result, Callback<> onClose) {
    hasClear = false;
    dataArr = std::move(result);
    onClose_ = std::move(onClose);
    QMGame::gameSound().playSE("ui_se_card2");
    playEffect([this](const Value& batch) { showList(batch); }, dataArr[0], true);
    show();
}

void CardPopUp::hide() {
    BasePopup::hide();
    // The callback is taken out of the member before it is called. A second hide() then finds
    // nothing to call, and a callback that starts a new reveal can store its own without losing
    // it.
    if (const auto onClose = std::exchange(onClose_, {})) onClose();
}

void CardPopUp::clearCards() {
    for (const auto& card : cards_) {
        card->removeFromParent();
        card->release();
    }
    cards_.clear();
}

void CardPopUp::playEffect(std::function<void(const Value&)> callback, Value argument, bool firstBatch) {
    isPlay = true;
    // The cards of the previous batch go before the new opening starts, so the two never share the
    // screen.
    clearCards();
    const auto playOnce = [this](std::string_view name, double scale) {
        auto clip = addClip(name, kOpening, {.fps = kOpeningFps, .isRePivot = true});
        clip->setScale(scale);
        clip->setTouchable(false);
        return clip;
    };
    if (firstBatch) {
        const auto& first = dataArr[0];
        // A first batch of two or more cards gets the "kapai2_" clip; a single card, or an entry
        // that is no array, gets "kapai_".
        const auto card = playOnce(first.isArray() && first.size() > 1 ? "kapai2_" : "kapai_", 1);
        // The listener is stored on the clip itself, so it holds the clip weakly. A strong
        // reference would form a cycle that keeps the clip alive.
        card->addEventListener(kComplete, this, [this, weak = WeakRef<QMMovieClip>(card)] {
            if (const auto clip = weak.lock()) {
                clip->removeFromParent();
                clip->release();
            }
        });
    }
    // The swirl, and the sparkles over it.
    const auto swirl = playOnce("texiao2_", kSwirlScale);
    // A particle still held from an earlier opening leaves the screen before the member is
    // overwritten; after that nothing here could reach it.
    if (particle_) particle_->removeFromParent();
    particle_ = addChild(make<QMParticle>("effect_buyCard"), kSparkles);
    particle_->setTouchable(false);
    auto finish = [this, weak = WeakRef<QMMovieClip>(swirl), callback = std::move(callback),
                   argument = std::move(argument)] {
        const auto clip = weak.lock();
        // This makes the ending run once. The first call takes the swirl off its parent, so a
        // later one returns here and the callback is not repeated.
        if (!clip || !clip->parent()) return;
        clip->removeFromParent();
        clip->release();
        if (particle_) {
            particle_->removeFromParent();
            particle_->release();
            particle_ = nullptr;
        }
        // Taps are unlocked before the callback runs. showList() locks them again when it has
        // cards to fly, but returns early on an empty batch, which would otherwise leave the popup
        // stuck.
        isPlay = false;
        if (callback) callback(argument);
    };
    // Without its pictures the opening would never end, and the reveal would hold the screen.
    if (swirl->frameLength() == 0) return finish();
    swirl->addEventListener(kComplete, this, std::move(finish));
}

bool CardPopUp::isAwarded(const std::string& itemId) const {
    // Without an award map the answer is false, so each hero in the batch is then announced as
    // new.
    const auto& awards = dataArr[2];
    return awards.isObject() && awards.has(itemId);
}

void CardPopUp::showList(const Value& batch) {
    const auto ids = batch.items();
    if (ids.empty()) return;
    isPlay = true;
    // This must be set before the loop, because setCardLocation() reads it to choose between the
    // single slot and the table of slots.
    batchSize_ = static_cast<int>(ids.size());
    for (int index = 0; index < batchSize_; ++index) {
        const auto id = ids[index].toText();
        auto card = addSprite();
        card->setTouchable(false);
        // An id is tried as a hero first and as an item only if no hero has it.
        if (const auto hero = DataHelper::getHeroById(id)) {
            card->addClip("texiao3_", {}, {.fps = 12, .isRePivot = true})->setScale(kCardGlowScale);
            card->addChild(heroBigIcon(*hero));
            if (!isAwarded(hero->debris)) newHeroPopupAsked().emit(hero->hid);
        } else if (GameData::getItemConfig(ids[index]).isObject()) {
            const ItemModel item(id);
            card->addChild(itemIcon(item));
            card->addImage("hero_big_debris_sign_text", {0, kFragmentSignBelow},
                           {.isRePivot = true, .scale = kFragmentSignScale});
        } else {
            // An unknown id still gets its empty sprite and its flight. The other cards keep their
            // slots, and a batch made only of such ids still unlocks the taps.
            logWarning("card draw: nothing is known of {}", id);
        }
        setCardLocation(card, index);
        cards_.push_back(std::move(card));
    }
}

void CardPopUp::onTapped() {
    if (isPlay || hasClear) return;
    if (dataArr[1].isArray() && dataArr[1].size() > 0) {
        auto second = dataArr[1];
        // The batch is copied out before its entry is emptied. With the entry empty, the next
        // accepted tap goes on to the awards and the close.
        dataArr.editItem(1) = Value();
        playEffect([this](const Value& batch) { showList(batch); }, second, false);
        return;
    }
    if (dataArr[2].isObject()) showAward();
    // This is set before hide(), so the close callback already finds the reveal finished.
    hasClear = true;
    hide();
}

void CardPopUp::showAward() {
    // The award lines follow each other a second apart: the first at 0, the second at 1, the third
    // at 2.
    double delay = 0;
    for (const auto& [key, count] : dataArr[2].members()) {
        auto line = make<QMSprite>();
        const auto amount = "X" + count.toText();
        // Integer division keeps what stands before the last four digits: 60012 gives 6 and is
        // drawn from pictures, while 70012 gives 7 and is written as a coloured name with the
        // fragment sign.
        if (Value(key).toInt() / 10000 == kItemTable) {
            double left = 0;
            // Sets a piece at the running left edge, centred on the line's middle and lifted by
            // `raise`, then moves the edge by its width. A piece 40 high with a raise of 10 gets y
            // = -30.
            const auto put = [&](const Ref<DisplayObject>& piece, double raise) {
                if (!piece) return;
                piece->setPosition({left, -piece->height() / 2 - raise});
                left += piece->width();
            };
            put(line->addImage("tf_awrd_blue"), 0);
            const auto icon = line->addImage("smallIcon_" + key);
            put(icon, icon->height() / 4);
            put(line->addImage("tf_" + key), 0);
            line->addGlyphs(amount, {left, kGlyphBaseline}, {.type = "font_blue"});
        } else {
            const ItemModel item(key);
            const Rect box{0, -kAwardName.height / 2, kAwardName.width, kAwardName.height};
            line->addText(item.name, box,
                          {.size = kAwardNameSize,
                           .color = ColorData::getRareColor(item.rare),
                           .hAlign = HAlign::Left,
                           .stroke = true});
            // The length is counted in characters, not UTF-8 bytes: a name of three characters
            // puts the sign at 90 even if it takes nine bytes.
            const double after = kSignPerCharacter * static_cast<double>(decodeUtf8(item.name).size());
            const auto sign = line->addImage("tf_card_debris", {after, 0});
            sign->setY(-sign->height() / 2);
            line->addGlyphs(amount, {after + sign->width(), kGlyphBaseline}, {.type = "font_blue"});
        }
        line->setX(kAwardX - line->width() / 2);
        line->setTouchable(false);
        // The closure holds a strong reference, which keeps the line alive until its turn comes.
        QMGame::juggler().delayCall(this, delay, [line] { TipInfoPopup::instanse().showContent(line); });
        delay += 1;
    }
}

}
