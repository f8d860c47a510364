/*
 * Sells card packs from four picture tiles. init() pairs each tile with the pack row at the same
 * index, choose() remembers that index, shows the price and flies cards in, and buy() checks the
 * currency and sends the row's id. Because the pairing is by position alone, the pack rows of the
 * shop table must stand in the same order as kTiles. After a successful purchase the popup tells
 * its parent instead of closing itself.
 */
#include "screens/shop/PopUp_BuyCard.h"

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "platform/Time.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"
#include "ui/core/QMGame.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/text/QMQuadText.h"

namespace veyra {
namespace {

constexpr int kPackType = 4;
constexpr double kShrunk = 0.1;
constexpr double kGrowSeconds = 0.5;

constexpr Point kBackground{320, 440};
constexpr double kTileXs[] = {140, 257, 374, 491};
constexpr double kTileY = 476;
constexpr Point kPriceIcon{250, 580};
constexpr Rect kPrice{274, 562, 120, 36};
constexpr Point kBuyButton{320, 650};

// A row of five cards, in the flown-in container's units.
constexpr double kCardScaleFrom = 1.5;
constexpr double kCardScaleTo = 0.8;
constexpr Point kCardFrom{463.05, 175.02};
constexpr Point kCardTo{548.05, 357};
constexpr double kCardStep = 117;
constexpr double kCardSeconds = 0.8;
constexpr double kMostDelay = 1.0 / 7;
constexpr double kTiltedShift[] = {-2, -2, 0, 2, 7};
constexpr double kTiltedTurn[] = {0.1, -0.1, 0, 0.1, -0.1};
constexpr double kRowDelay = 0.15;
constexpr Point kFlownOrigin{6, -40};

constexpr Size kTipBox{300, 100};
constexpr double kChooseTipDelay = 0.3;
constexpr double kBoughtTipDelay = 0.1;

}

std::vector<Value> PopUp_BuyCard::cardList() {
    std::vector<Value> rows;
    for (const auto& row : GameData::getItems("shop")) {
        if (row["type"].toInt() == kPackType) rows.push_back(row);
    }
    return rows;
}

void PopUp_BuyCard::init() {
    setName("cardPacks");
    setQuad();
    rows_ = cardList();

    cardSprite = addSprite();
    // Pivot and position are the same point, so the children can use plain screen coordinates
    // while the content grows about the middle.
    cardSprite->setPivotX(kDesignCenter.x);
    cardSprite->setPivotY(kDesignCenter.y);
    cardSprite->setPosition(kDesignCenter);
    // The content stays at a tenth of its size until showIt() is called.
    cardSprite->setScale(kShrunk);

    cardSprite->addImage("adffg", kBackground, {.isRePivot = true});
    cardSprite->addImage("smallIcon_69002", kPriceIcon, {.isRePivot = true});
    zhuanshiNum = cardSprite->addText("0", kPrice, {.size = 30, .hAlign = HAlign::Left, .stroke = true});
    buyButton_ = cardSprite->addButton("btn_blue_111_45", kBuyButton, [this] { buy(); },
                                       {.border = "btn_border_133_62", .caption = "goumai"});
    for (int tile = 0; tile < static_cast<int>(std::size(kTiles)); ++tile) {
        auto picture = cardSprite->addImage(kTiles[tile].picture, {kTileXs[tile], kTileY}, {.isRePivot = true});
        picture->setName(std::string(kTiles[tile].picture));
        picture->setAlpha(kNearlyOpaque);
        onTap(picture, [this, tile] { choose(tile); });
        // A pack that the shop does not sell is left out rather than offered to a tap that can't buy it.
        if (tile >= static_cast<int>(rows_.size())) {
            logWarning("card packs: the shop has no pack row for tile {}", tile + 1);
            picture->setVisible(false);
        }
        // A hidden tile is stored as well, so that an index into tiles_ still matches kTiles and
        // rows_.
        tiles_.push_back(std::move(picture));
    }
    // The flown-in cards come over the tiles, and let the touches through to them.
    flown_ = cardSprite->addSprite(kFlownOrigin);
    flown_->setTouchable(false);
}

void PopUp_BuyCard::showIt() {
    // The elastic easing swings past full size before it settles at 1.
    tween(cardSprite, kGrowSeconds).to(prop::scale, 1).transition(Transition::EaseOutElastic);
}

void PopUp_BuyCard::choose(int tile) {
    if (tile >= static_cast<int>(rows_.size())) return;
    chosen_ = tile;
    cardNum = kTiles[tile].cards;
    // All the pictures are restored first, so only the latest choice stays hidden.
    for (const auto& picture : tiles_) picture->setAlpha(kNearlyOpaque);
    tiles_[tile]->setAlpha(0);
    // The price comes from the shop row, while the number of cards comes from kTiles; a change to
    // a pack has to be made in both.
    zhuanshiNum->setText(rows_[tile]["cost"].toInt());
    flyCards(kTiles[tile]);
}

// Cards are laid from right to left, 117 apart. In row 0, k = 1 rests at x = 548.05 - 117 =
// 431.05, upright and without delay. In row 1 the same k rests at 429.05, turned by -0.1, and sets
// off 0.15 seconds later. The height is 357 in both, so later rows lie over the first and only the
// tilt tells them apart.
PopUp_BuyCard::Flight PopUp_BuyCard::cardFlight(int row, int k) {
    const auto card = static_cast<std::size_t>(k);
    const bool tilted = row > 0 && card < std::size(kTiltedShift);
    return {.to = {kCardTo.x - kCardStep * k + (tilted ? kTiltedShift[card] : 0), kCardTo.y},
            .rotation = tilted ? kTiltedTurn[card] : 0,
            .delay = tilted ? kRowDelay : 0};
}

void PopUp_BuyCard::flyCards(const Tile& tile) {
    // Cards of an earlier choice are dropped at once, so quick changes of tile don't pile them up.
    flown_->removeChildren();
    QMGame::gameSound().playSE(tile.sound);
    // The flight only suggests the size of the pack: 20 cards show as two rows of five, and 60 as
    // three.
    const int perRow = tile.cards == 1 ? 1 : 5;
    for (int row = 0; row < tile.rows; ++row) {
        for (int k = 0; k < perRow; ++k) {
            auto card = flown_->addImage("superCard", {}, {.isRePivot = true, .scale = kCardScaleFrom});
            card->setPosition({kCardFrom.x - kCardStep * k, kCardFrom.y});
            // The card is hidden until its own delay is over; otherwise it would stand enlarged at
            // the starting point, waiting to move.
            card->setVisible(false);
            const auto flight = cardFlight(row, k);
            // Each card of a row of five adds a random wait of up to a seventh of a second, so a
            // card in a later row starts between 0.15 and about 0.29 seconds. A single card starts
            // at once.
            const double delay = flight.delay + (perRow == 1 ? 0 : randomUnit() * kMostDelay);
            auto move = tween(card, kCardSeconds)
                            .to(prop::x, flight.to.x)
                            .to(prop::y, flight.to.y)
                            .to(prop::scale, kCardScaleTo)
                            .transition(Transition::EaseOutElastic)
                            .delay(delay);
            if (flight.rotation != 0) move.to(prop::rotation, flight.rotation);
            delayCall(delay, [card] { card->setVisible(true); });
        }
    }
}

void PopUp_BuyCard::buy() {
    const auto tip = [this](std::string text, double delay) {
        delayCall(delay, [text = std::move(text)] {
            auto box = make<QMQuadText>(text, Rect{0, 0, kTipBox.width, kTipBox.height}, TextStyle{.size = 25});
            box->setX(kDesignCenter.x - kTipBox.width / 2);
            TipInfoPopup::instanse().showContent(box);
        });
    };
    // A price of "0": no tile chosen yet, or a pack that costs nothing.
    if (zhuanshiNum->text() == "0" || chosen_ >= static_cast<int>(rows_.size())) {
        tip(Language::getTextFromId("choosebuynum"), kChooseTipDelay);
        return;
    }
    const auto& row = rows_[chosen_];
    if (!DataLibrary::instance().checkItemEnough(row["currency"].toText(), row["cost"].toNumber(), DataCheck())) return;
    // `tip` is captured by copy, since the reply comes after buy() has returned and its locals are
    // gone.
    send(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", row["id"]}}, [this, tip](const Value& reply) {
        // A falsy reply leaves the popup open with the choice as it was, so the player can try
        // again.
        if (!reply.truthy()) return;
        buySucceed();
        tip(Language::fillText("getcards", {{"num", cardNum}}), kBoughtTipDelay);
    });
}

void PopUp_BuyCard::buySucceed() {
    if (auto* holder = parent()) holder->dispatchEventWith(REMOVE);
}

}
