/*
 * Runs the market: a scrolling list of offers, a label naming the next refresh point and a button
 * for a paid refresh. fetch() asks for the current offers on a reload, on the timer set in init()
 * and after a refused purchase, while paidRefresh() has new ones rolled for diamonds. Both hand
 * their reply to setOffers(), which keeps the offers in list_ and fills the rows. Purchases are
 * made by the rows themselves, and the panel only listens to their outcome through the list's
 * chooser.
 */
#include "screens/shop/StorePanel.h"

#include <cmath>

#include "config/Language.h"
#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "net/ServerTime.h"
#include "platform/Time.h"
#include "protocol/ItemId.h"
#include "protocol/VeyraRpcTypes.h"
#include "ui/assets/QMutils.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/text/QMQuadText.h"

namespace veyra {
namespace {

constexpr Point kWindow{15, 150};
constexpr Point kTitleRibbon{320, 165};
constexpr Rect kTitle{200, 140, 240, 40};
constexpr Point kBackButton{54, 174};
constexpr Point kListOrigin{7, 225};
constexpr ListLayout kListLayout{.size = {680, 477}, .item = {100, 100}, .scroll = {.stretch = 0}};
constexpr Rect kNextCaption{60, 728, 200, 36};
constexpr Point kTimeBox{260, 722};
constexpr Rect kNextTime{262, 728, 236, 36};
constexpr Point kRefreshButton{540, 746};

constexpr int kHours[] = {6, 12, 18};
constexpr std::string_view kLabels[] = {"am6", "pm12", "pm6"};

}

// Finds the first refresh hour later than the given time, in local time. At 13:20 the minutes are
// cleared and 13 < 18 gives 18:00 today with "pm6". At 18:00 or later no hour is left, so the
// result is 6:00 on the next day with "am6".
StorePanel::RefreshPoint StorePanel::nextRefresh(double serverSeconds) {
    auto date = LocalDate::at(serverSeconds * 1000);
    date.minute = date.second = 0;
    for (std::size_t point = 0; point < std::size(kHours); ++point) {
        // The comparison is strict: at 12:00 sharp the point of 12 counts as past and the next one
        // is 18.
        if (date.hour < kHours[point]) {
            date.hour = kHours[point];
            return {date.epochMs() / 1000, kLabels[point]};
        }
    }
    // After the last one comes the first of the next day.
    date.day += 1;
    date.hour = kHours[0];
    return {date.epochMs() / 1000, kLabels[0]};
}

void StorePanel::init() {
    addImage("img_storeBg", kWindow);
    offers_ = addChild(make<ScrollList<StoreView>>(kListLayout), kListOrigin);
    addImage("img_storeTitle", kTitleRibbon, {.isRePivot = true});
    addLabel("shangcheng", kTitle, {.size = 30});
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
    refreshBtn_ = addButton("btn_blue_88_45", kRefreshButton, [this] { paidRefresh(); }, {.caption = "shuaxin"});
    refreshBtn_->setName("storeRefresh");
    addLabel("下次刷新时间:", kNextCaption, {.size = 22, .hAlign = HAlign::Right});
    addImage("store_timeBg", kTimeBox);
    nextLabel_ = addLabel("am6", kNextTime, {.size = 24, .color = 0xFFE07A});

    // Offers that came before the list was built are only kept in list_, so they are put into the
    // rows here.
    setOffers(list_);
    const auto now = ServerTime::instance().serverTime();
    const auto next = nextRefresh(now);
    nextLabel_->setText(Language::getTextFromId(next.label));
    // One automatic fetch a showing, when the server clock reaches the point.
    delayCall(std::floor(next.at - now), [this] { fetch(true); });

    offers_->chooser().addEventListener(StoreView::ON_PAY, this, &StorePanel::onPay);
    // The server refuses a slot of a list that it has rolled again since, so the player sees what is on offer now.
    offers_->chooser().addEventListener(StoreView::ON_PAY_REFUSED, this, [this](const StorePaid&) { fetch(false); });
    if (auto* world = parentWorld()) world->setBg({QMutils::getIMG("tavern_bg")});
}

void StorePanel::showNotify() {
    ActivePanel::showNotify();
    playPanelDownSE();
}

void StorePanel::reload() {
    ActivePanel::reload();
    fetch(false);
}

// The list stops telling of purchases, and the refresh button goes, before the rest.
void StorePanel::onRelease() {
    // Both children are missing if the panel is released before init() has run, hence the two
    // tests.
    if (offers_) {
        offers_->chooser().removeEventListener(StoreView::ON_PAY, this);
        offers_->chooser().removeEventListener(StoreView::ON_PAY_REFUSED, this);
    }
    if (refreshBtn_) refreshBtn_->release();
    ActivePanel::onRelease();
}

void StorePanel::setOffers(const Value& offers) {
    // The offers are stored even when there is no list yet; init() passes them on later.
    list_ = offers;
    if (!offers_) return;
    offers_->setConfigs({offers.items().begin(), offers.items().end()});
}

void StorePanel::fetch(bool relabel) {
    send(VeyraRpcTypes::SR_Type_RequestItem, {}, [this, relabel](const Value& reply) {
        // A falsy reply changes nothing: the old offers and the old label stay.
        if (!reply.truthy()) return;
        setOffers(Value::arrayOf(reply.items()));
        // Only the timed fetch asks for a new label; the other fetches replace the offers alone.
        if (relabel) {
            nextLabel_->setText(Language::getTextFromId(nextRefresh(ServerTime::instance().serverTime()).label));
        }
    });
}

void StorePanel::paidRefresh() {
    const auto& vip = GameConfig::instance().vip;
    const int used = vip.rf_shop;
    // The limit is tested before the price, so a player with no refreshes left is pointed to the
    // pay panel, whatever diamonds they hold.
    if (!vip.refStore.allows(used)) {
        Popup_Expand::ask(Language::getTextFromId("noRefStoreTimes"), this, [this] {
            if (auto* world = parentWorld()) world->setActivePanel(PanelRemark::PAY_PANEL);
        });
        return;
    }
    // The price depends on how many refreshes have been used, so it is worked out anew for each
    // request.
    const int price = vip.refStore.cost(used);
    if (!DataLibrary::instance().checkItemEnough(itemId::Diamonds, price, DataCheck())) return;
    Popup_Expand::ask(
        Language::getTextFromId("refreshNeed") + std::to_string(price) + Language::getTextFromId("diamond"), this,
        [this] {
            // Nothing is sent until the question's callback runs, and a falsy reply leaves the
            // present offers in place.
            send(VeyraRpcTypes::SR_Type_RefreshItemList, {}, [this](const Value& reply) {
                if (reply.truthy()) setOffers(Value::arrayOf(reply.items()));
            });
        });
}

void StorePanel::onPay(const StorePaid& paid) {
    // The row is looked up by index and may be absent, in which case there is nothing to mark.
    if (const auto cell = offers_->chooser().row(paid.index)) cell->isBuy = true;
}

}
