/*
 * Lets the player draw by dragging a card onto a drop area. listenToDrag() gives each card a
 * handler that moves a copy along with the finger; drop() notes the card's type in moveType,
 * openCardRequest() checks the stock and sends the request, and openCard() shows the reply and
 * refreshes the counts. Apart from that, openPacks() and removePopUp() open and close the purchase
 * pop-up, with packs_ and dimmer_ set while it is open. Card counts are read from DataHelper at
 * each refresh, not kept here.
 */
#include "screens/shop/BuyCardPanel.h"

#include "config/GameData.h"
#include "config/Language.h"
#include "config/SysOption.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "protocol/DataEvent.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/hub/BuildWorld.h"
#include "screens/shop/CardPopUp.h"
#include "screens/shop/PopUp_BuyCard.h"
#include "support/Log.h"
#include "ui/assets/QMutils.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/PromptPop.h"
#include "ui/primitives/QMMovieClip.h"
#include "ui/primitives/QMQuad.h"
#include "ui/text/QMQuadText.h"

namespace veyra {
namespace {

constexpr Rect kDropArea{170, 200, 300, 300};
constexpr Point kBackButton{52, 60};
constexpr Point kGem{112, 38};
constexpr double kGemScale = 0.5;
constexpr Rect kDiamonds{136, 20, 140, 36};
constexpr Point kTimesTip{330, 18};
constexpr Rect kTimes{552, 18, 70, 44};

constexpr Point kNormalCard{150, 770};
constexpr Point kSuperCard{490, 770};
constexpr double kCardScale = 0.8;
// From a card's centre to its badge: the normal card at (150, 770) has its badge at (202, 684).
constexpr Point kBadgeOffset{52, -86};
constexpr Size kCountBox{70, 36};
constexpr Point kRecharge{150, 600};
constexpr Point kClickBuy{490, 600};

constexpr Point kDragGlowOffset{16, 20};
constexpr double kDragAbove = 100;
constexpr double kDimmerAlpha = 0.3;
constexpr double kShrinkSeconds = 0.3;
constexpr double kShrunk = 0.1;
constexpr int kMostShown = 99;

// 99 is still written out; 100 and above become "99+", which keeps the text within its small box.
std::string countText(int count) {
    return count > kMostShown ? "99+" : std::to_string(count);
}

}

// Entry 0 of the option is the card's item id, entry 1 the number of cards that one draw needs. A
// type other than kNormalDraw gets the diamond option.
const Value& BuyCardPanel::drawOption(int type) {
    return SysOption::sys(type == kNormalDraw ? "heroCall_ordinary" : "heroCall_diamond");
}

// The configured number less the role's counter under "1": 10 configured and 3 counted give 7.
int BuyCardPanel::remainingDraws() {
    const auto& counters = GameConfig::instance().role.hc_t_ct;
    return SysOption::sys("call_num_arise", 1, 0).toInt() - counters["1"].toInt();
}

void BuyCardPanel::init() {
    NewbeeManager::raise();
    addImage("buyCardBg");

    // Added right after the background, so whatever is laid over it later wins the hit test in
    // drop(). Being transparent and untouchable doesn't hide it from that test, which looks at
    // everything.
    hitTestArea = addQuad(kDropArea, 0x000000, 0);
    hitTestArea->setName("hitTestArea");
    hitTestArea->setTouchable(false);

    addImage("colorgem", kGem, {.isRePivot = true, .scale = kGemScale});
    tf_RMB = addText("0", kDiamonds, {.size = 26, .hAlign = HAlign::Left});
    addImage("buyCardTipInfo", kTimesTip);
    tf_times = addText("0", kTimes, {.size = 26, .color = 0xFFE07A, .hAlign = HAlign::Left});

    btn_back = addButton("btn_hero_back", kBackButton, [this] { goBack(); }, {.enlarged = true});
    btn_recharge = addGameButton("buyCardRecharge", kRecharge,
                                 [this] {
                                     if (auto* world = parentWorld())
                                         world->setActivePanel(PanelRemark::CARD_EXCHANGE_PANEL);
                                 },
                                 {.needProvit = true, .isdown = true});
    clickBuy = addButton("click_buy_card", kClickBuy, [this] { openPacks(); });

    const auto addCard = [this](std::string_view picture, Point at, Ref<QMImage>& badge, Ref<QMQuadText>& count) {
        auto card = addImage(picture, at, {.isRePivot = true, .scale = kCardScale});
        // The name matters: listenToDrag() uses it as the picture of the dragged copy.
        card->setName(std::string(picture));
        const Point badgeAt = at + kBadgeOffset;
        badge = addImage(picture == "normalCard" ? "normal_count_bg" : "super_count_bg", badgeAt, {.isRePivot = true});
        // Lets a touch on the badge reach the card beneath it.
        badge->setTouchable(false);
        count = addText(
            "0", {badgeAt.x - kCountBox.width / 2, badgeAt.y - kCountBox.height / 2, kCountBox.width, kCountBox.height},
            {.size = 24, .stroke = true});
        return card;
    };
    normalCard = addCard("normalCard", kNormalCard, normalBadge_, normalCount_);
    superCard = addCard("superCard", kSuperCard, superBadge_, superCount_);

    // The texts are filled only now, because setCardCount() writes to both cards and their counts,
    // which must exist by then.
    tf_times->setText(remainingDraws());
    setCardCount();
    onRolePropChange();

    addEventListener(PopUp_BuyCard::REMOVE, this, [this] { removePopUp(); });
    listenToDrag(normalCard, kNormalDraw);
    listenToDrag(superCard, kSuperDraw);

    if (!CardPopUp::instanse().hasClear) CardPopUp::instanse().show();
}

void BuyCardPanel::registeWorldData() {
    // Event, owner and method must match those in unregisteWorldData(), or the listener would
    // outlive its removal.
    if (auto* world = parentWorld()) {
        world->registeDataEvent(DataEvent::On_RoleProp_Change, this, &BuyCardPanel::onRolePropChange);
    }
}

void BuyCardPanel::unregisteWorldData() {
    if (auto* world = parentWorld()) {
        world->unregisteDataEvent(DataEvent::On_RoleProp_Change, this, &BuyCardPanel::onRolePropChange);
    }
}

void BuyCardPanel::onRolePropChange() {
    if (tf_RMB) tf_RMB->setText(GameConfig::instance().role.credit.ct);
}

void BuyCardPanel::setCardCount() {
    const int normal = DataHelper::getItemCount(drawOption(kNormalDraw)[0].toText());
    normalCount_->setText(countText(normal));
    // Without stock the normal card stays in view but can't be dragged, while the super card below
    // disappears together with its badge and count.
    normalCard->setTouchable(normal > 0);
    upDataCardCount();
}

void BuyCardPanel::upDataCardCount() {
    if (!superCard) return;
    const int super = DataHelper::getItemCount(drawOption(kSuperDraw)[0].toText());
    superCount_->setText(countText(super));
    superCard->setVisible(super > 0);
    superBadge_->setVisible(super > 0);
    superCount_->setVisible(super > 0);
    clickBuy->setVisible(true);
}

void BuyCardPanel::listenToDrag(const Ref<QMImage>& card, int type) {
    // The handler belongs to the card itself, so it holds a plain pointer; a Ref here would have
    // the card keep itself alive.
    card->addEventListener(kTouch, this, [this, type, card = card.get()](const TouchEvent& touch) {
        if (!card->touchable() || !card->visible()) return;
        // The panel's own units, so that a letterboxed screen drops where the finger is.
        const Point inPanel = toUnits(touch.positionIn(*this));
        if (touch.began()) {
            dragged_ = addSprite();
            // The copy must not take the touch away from the card that is being dragged.
            dragged_->setTouchable(false);
            dragged_->addClip("texiao3_", kDragGlowOffset, {.fps = 12, .isRePivot = true});
            dragged_->addImage(card->name(), {}, {.isRePivot = true, .scale = kCardScale});
            dragTo(inPanel);
        } else if (touch.moved()) {
            dragTo(inPanel);
        } else if (touch.ended()) {
            drop(inPanel, type);
        }
    });
}

void BuyCardPanel::dragTo(Point inPanel) {
    // The copy floats 100 units above the finger to stay visible. The drop is still judged by the
    // finger: (300, 300) lies within the area, which spans 170 to 470 across and 200 to 500 down.
    if (dragged_) dragged_->setPosition(inPanel - Point{0, kDragAbove});
}

void BuyCardPanel::drop(Point inPanel, int type) {
    // The copy has to go before the hit test, which counts untouchable things too and could find
    // the copy instead of the drop area.
    if (dragged_) {
        removeChild(dragged_);
        dragged_->release();
        dragged_ = nullptr;
    }
    // What lies on top there decides, shown or not, touchable or not. A card let go elsewhere, a mere tap
    // included, says how a draw is made.
    if (hitTest(toPixels(inPanel), HitMode::Everything) != hitTestArea.get()) {
        PromptPop::instance().showPromptPop(Language::getTextFromId("拖动卡牌到转盘"));
        return;
    }
    // Set before the request, since openCardRequest() takes the type from here and not as an
    // argument.
    moveType = type;
    openCardRequest();
}

void BuyCardPanel::openCardRequest() {
    const auto& option = drawOption(moveType);
    const auto itemId = option[0].toText();
    // Every stack of the card counts, as the badge shows.
    const int owned = DataHelper::getItemCount(itemId);
    // Owning exactly the needed number is enough: with 10 needed, 10 sends the request and 9
    // brings up the message that names the missing card. Nothing is deducted here; the counts are
    // read again once a result arrives.
    if (owned >= option[1].toInt()) {
        send(VeyraRpcTypes::HR_Type_Buy, {{"type", moveType}}, [this](const Value& reply) { openCard(reply); });
        return;
    }
    PromptPop::instance().showPromptPop(GameData::getItemConfig(option[0])["name"].toText() +
                                        Language::getTextFromId("lack"));
}

void BuyCardPanel::openCard(const Value& reply) {
    // The guided draw's reply is true, which a server may also write as 1.
    if (reply.looselyEquals(true)) return NewbeeManager::raise();
    if (!reply.truthy()) return;
    if (!reply.isArray()) {
        logWarning("card draw: the reply is no result");
        return;
    }
    // The counts below are refreshed straight away, without waiting for the callback that
    // showCard() is given.
    CardPopUp::instanse().showCard(reply, {this, [this] { showCardCallback(); }});
    tf_times->setText(remainingDraws());
    setCardCount();
    NewbeeManager::raise();
}

void BuyCardPanel::showCardCallback() {
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    NewbeeManager::raise();
}

void BuyCardPanel::openPacks() {
    // One pop-up at a time: a further tap does nothing while packs_ is set. The dimmer is added
    // first, so it lies under the pop-up and over the rest of the panel.
    if (packs_) return;
    dimmer_ = addQuad(kDesignArea, 0x000000, kDimmerAlpha);
    dimmer_->setName("packDimmer");
    onTap(dimmer_, [this] { removePopUp(); });
    packs_ = addChild(make<PopUp_BuyCard>());
    packs_->showIt();
}

void BuyCardPanel::removePopUp() {
    // packs_ is emptied at once, so a second call during the 0.3 seconds of shrinking finds
    // nothing to close. The callback's own reference keeps the pop-up alive until it is removed.
    if (const auto packs = std::exchange(packs_, nullptr)) {
        tween(packs->cardSprite, kShrinkSeconds).to(prop::scale, kShrunk).onComplete(this, [packs] {
            packs->cardSprite->removeChildren();
            packs->remove();
        });
    }
    if (dimmer_) {
        removeChild(dimmer_);
        dimmer_ = nullptr;
    }
    // Reads the super card's stock again, so the card appears or goes according to what is owned
    // after the pop-up.
    upDataCardCount();
}

void BuyCardPanel::goBack() {
    // Without a BuildWorld the button does nothing. showEffect() undoes the hideEffect() of
    // showNotify().
    if (auto world = BuildWorld::instance()) {
        world->setActivePanel(PanelRemark::TAVERN_PANEL, {.reference = false, .clear = true});
        NewbeeManager::raise();
        world->showEffect();
    }
}

void BuyCardPanel::showNotify() {
    ActivePanel::showNotify();
    if (auto* world = parentWorld()) world->setBg({QMutils::getIMG("buyCardBg")});
    if (auto world = BuildWorld::instance()) world->hideEffect();
}

void BuyCardPanel::hideNotify() {
    ActivePanel::hideNotify();
}

void BuyCardPanel::onRelease() {
    // The pop-up goes at once here, with no shrinking, as the tween's end is tied to this panel,
    // which is being released.
    if (const auto packs = std::exchange(packs_, nullptr)) {
        packs->cardSprite->removeChildren();
        packs->remove();
    }
    for (const auto& card : {normalCard, superCard}) {
        if (card) card->removeEventListener(kTouch, this);
    }
    ActivePanel::onRelease();
}

}
