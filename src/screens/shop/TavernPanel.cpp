/*
 * Lays out the tavern's three entries, their title ribbons and the floating cards, and opens the
 * panels behind two of the entries. The card draw opens at once. The market needs its offers
 * first: openStore asks the server, and getPropList hands the reply to the dispatcher and then
 * switches the panel. Ribbons and cards are untouchable, so only the buttons react.
 */
#include "screens/shop/TavernPanel.h"

#include "protocol/VeyraRpcTypes.h"
#include "screens/common/ViewDesigner.h"
#include "screens/shop/StorePanel.h"
#include "ui/assets/QMutils.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/popup/TipPop.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra {
namespace {

// The title ribbons stand clear above their buttons, and the floating cards clear above the ribbons.
constexpr Point kBuyCard{170, 420};
constexpr Point kStore{470, 420};
constexpr Point kPound{320, 684};
constexpr double kTitleAbove = 146;
constexpr double kPoundTitleAbove = 116;

struct FloatingCard {
    std::string_view picture;
    Point at;
};
constexpr FloatingCard kCards[] = {
    {"tavern_card_l", {220, 190}}, {"tavern_card_c", {320, 170}}, {"tavern_card_r", {420, 190}}};
constexpr double kFloatPause = 0.2;

}

void TavernPanel::init() {
    // Each ribbon is placed from its button by subtracting from y: the store's stands at 420 - 146
    // = 274, the table's at 684 - 116 = 568.
    for (const auto& [title, at] : {std::pair{"title_store", kStore - Point{0, kTitleAbove}},
                                    std::pair{"title_buyCard", kBuyCard - Point{0, kTitleAbove}},
                                    std::pair{"title_pound", kPound - Point{0, kPoundTitleAbove}}}) {
        addImage(title, at, {.isRePivot = true})->setTouchable(false);
    }

    addButton("tavern_buyCard", kBuyCard, [this] { openBuyCard(); });
    addButton("tavern_store", kStore, [this] { openStore(); });
    const auto pound = addChild(
        make<QMNewButton>(std::vector<std::string>{"tavern_pound_bottom", "tavern_pound_mid", "tavern_pound_top"},
                          Callback<>(this, [this] { onPound(); })),
        kPound);
    pound->setName("tavern_pound");
    TipPop::instance().registTip(pound.get());

    for (const auto& card : kCards) {
        const auto picture = addImage(card.picture, card.at, {.isRePivot = true});
        picture->setTouchable(false);
        // Each keeps its own pace: 2 to 3 s a way, the higher the slower.
        ViewDesigner::setFloat(*picture, kFloatPause);
    }
}

void TavernPanel::showNotify() {
    ActivePanel::showNotify();
    // The background belongs to the world and not to this panel, so it is set on each showing
    // instead of once in init.
    if (auto* world = parentWorld()) world->setBg({QMutils::getIMG("tavern_bg")});
}

void TavernPanel::openBuyCard() {
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_TIGGER);
    if (auto* world = parentWorld()) world->setActivePanel(PanelRemark::STORE_BUY_CARD);
}

void TavernPanel::openStore() {
    send(VeyraRpcTypes::SR_Type_RequestItem, {}, [this](const Value& reply) {
        // On a falsy reply nothing opens and the tavern stays as it is.
        if (reply.truthy()) getPropList(reply);
    });
}

void TavernPanel::getPropList(const Value& reply) {
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_TIGGER);
    // StorePanel gets its offers through its constructor, so they must be set before the switch
    // that opens it.
    PanelDispatcher::setPanelParameters(PanelRemark::STORE_PANEL,
                                        StorePanel::Parameters{Value::arrayOf(reply.items())});
    if (auto* world = parentWorld()) world->setActivePanel(PanelRemark::STORE_PANEL);
}

}
