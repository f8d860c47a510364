/*
 * Shows three meal windows on a turning stage and claims the reward of the front one. A check each
 * second works out the order for the current hour and moves the shared names on; when the current
 * name has changed, the stage turns and the list is then rebuilt from the stored order. A tap on
 * the front icon goes through the list to onReceive(), which refuses with a prompt or sends the
 * claim.
 */
#include "screens/activity/RecStrengthSpr.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "net/ServerTime.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/popup/PromptPop.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kListAt{10, 280};
constexpr Size kItem{310, 310};
constexpr Rect kNoticeBox{100, 0, 470, 50};
constexpr double kIconFoot = 50;
constexpr double kTurnSeconds = 3;

// The current window in front, the previous one upper right and the next one upper left.
constexpr RecStrengthView::Slot kSlots[] = {
    {kNearlyOpaque, 0.8, {310, 295}, {210, 320}},
    {0.5, 0.6, {500, 135}, {400, 150}},
    {0.5, 0.6, {110, 135}, {10, 150}},
};

// A window from 11 to 13 reads "11:00 ~ 13:00", with the language's "point" text after each time.
std::string hoursOf(const MealWindow& window) {
    const auto point = Language::getTextFromId("point");
    return fmt::format("{}:00{} ~ {}:00{}", window.start, point, window.end, point);
}

}

const RecStrengthView::Slot& RecStrengthView::location(int slot) {
    // An index outside the table takes the nearest slot: 5 gives slot 2, and -1 gives slot 0.
    return kSlots[std::clamp(slot, 0, static_cast<int>(std::size(kSlots)) - 1)];
}

void RecStrengthView::init() {
    const auto& slot = location(index());
    // The icon stands on a point 50 units above its foot.
    const auto icon = pushImage(config.name, slot.icon);
    // The pivot is worked out from the picture's size before it is scaled. A picture 200 wide and
    // 180 high gets the pivot (100, 130), and that point stays on the slot's position while the
    // scale changes during a turn.
    icon->setPivotX(icon->width() / 2);
    icon->setPivotY(icon->height() - kIconFoot);
    icon->setScale(slot.scale);
    icon->setAlpha(slot.alpha);
    icon_ = icon;
    time_ = pushText(hoursOf(config), {slot.hours.x, slot.hours.y, 300, 35}, {.size = 25, .hAlign = HAlign::Left});
    if (index() == 0) registIcon("front", icon, {.onTap = [this] { dispatchClickEvent(); }});
}

void RecStrengthSpr::init() {
    addImage("recStrengthBg");
    addImage("lightShine", {115, 150});
    addLabel("recStrengthTip", {150, 650, 500, 35}, {.size = 25, .hAlign = HAlign::Left});
    list_ = addChild(make<Chooser<RecStrengthView>>(kItem), kListAt);
    list_->onClick(this, [this](const MealWindow& front) { onReceive(front); });
    build();
    // build() has already worked out the order once, so this check has an earlier name to compare
    // with.
    check_ = runtimeClock().repeatCall(this, 1, 0, [this] { onTimeout(); });
}

std::string RecStrengthSpr::nowShowFoodType;
std::string RecStrengthSpr::preShowFoodType;
std::string RecStrengthSpr::preRecFoodType;

std::optional<MealTimes::Order> RecStrengthSpr::recStrengthListSort() {
    const auto order = meals_.orderAt(ServerTime::instance().serverTimeDate().hour);
    // Stored even when there is none, so that showOrder() empties the list. The shared names then
    // stay as they were.
    order_ = order;
    if (!order) return order;
    preRecFoodType = getPreFoodType(*order);
    // The old current name must be saved before it is overwritten below. When the hour passes from
    // window A to B, one call leaves A and B, and the next leaves B and B, so a change shows for a
    // single check. The very first call sets both names alike, and nothing turns.
    preShowFoodType = nowShowFoodType.empty() ? std::string(order->current.name) : nowShowFoodType;
    nowShowFoodType = order->current.name;
    return order;
}

std::string RecStrengthSpr::getPreFoodType(const MealTimes::Order& order) const {
    const double lastClaim = DataLibrary::instance().activities.recStrengthTime;
    // Without a claim, the next window's name stands in, which differs from the current one as
    // long as the windows' names do.
    if (lastClaim == 0) return std::string(order.next.name);
    return std::string(meals_.nameAt(LocalDate::at(lastClaim * 1000).hour));
}

void RecStrengthSpr::build() {
    recStrengthListSort();
    showOrder();
}

void RecStrengthSpr::showOrder() {
    if (!order_) {
        logWarning("The meal times are not three windows of hours");
        return list_->setConfigs({});
    }
    list_->setConfigs({order_->current, order_->previous, order_->next});
}

void RecStrengthSpr::onTimeout() {
    // The order is worked out first because that moves the names compared after it. It goes on
    // during a turn too, and the rebuild at the turn's end then shows the latest order.
    if (recStrengthListSort() && preShowFoodType != nowShowFoodType && !rotating_) rotate();
}

// The front window moves to the upper right, the upper right one to the upper left and that one to the front. Then
// the list is built again in the new order, which gives the new front window the tap.
void RecStrengthSpr::rotate() {
    // Holds off a second turn until this one has ended, so that two sets of tweens never pull at
    // the same icons.
    rotating_ = true;
    const auto rows = list_->rows();
    for (int position = 0; position < std::ssize(rows); ++position) {
        const auto& view = *rows[position];
        // Position 0 goes to slot 1, 1 to slot 2, and 2 wraps round to slot 0.
        const auto& to = RecStrengthView::location((position + 1) % 3);
        auto move = tween(view.icon(), kTurnSeconds)
                        .to(prop::alpha, to.alpha)
                        .to(prop::scale, to.scale)
                        .to(prop::x, to.icon.x)
                        .to(prop::y, to.icon.y)
                        .onUpdate(this, [this] { list_->setPage(); });
        // The tweens all last equally long, so the end of the front one stands for them all and
        // the list is rebuilt once.
        if (position == 0) {
            move.onComplete(this, [this] {
                rotating_ = false;
                showOrder();
            });
        }
        // The hours change neither size nor opacity between slots, so they are moved and nothing
        // more.
        tween(view.time(), kTurnSeconds).to(prop::x, to.hours.x).to(prop::y, to.hours.y);
    }
}

void RecStrengthSpr::onReceive(const MealWindow& front) {
    const auto now = ServerTime::instance().serverTimeDate();
    const double lastClaim = DataLibrary::instance().activities.recStrengthTime;
    const auto last = LocalDate::at(lastClaim * 1000);
    // The window of the last claim is as the last one-second check found it.
    const bool laterDay = now.year > last.year || now.month > last.month || now.day > last.day;
    if (!laterDay && nowShowFoodType == preRecFoodType) return showPrompt("outReceive");
    // The hour is tested against the window in the tapped row, which can lag behind the clock
    // until the next check and its turn are over.
    if (!front.holds(now.hour)) return showPrompt("noTime");
    // The reply handler captures nothing of the page and builds its notice from shared objects
    // alone.
    send(VeyraRpcTypes::AR_Type_RecStrength, Value::object(), [](const Value& result) {
        if (!result.truthy()) return;
        const auto text = fmt::format("{}{}{}{}", Language::getTextFromId("tf_acquire"),
                                      GameConfig::instance().role.power.name, "：", MealTimes::award());
        const TextStyle style{.size = 27, .color = 0x00FF00};
        TipInfoPopup::instanse().showContent(makeText(text, kNoticeBox, style));
    });
}

void RecStrengthSpr::onRelease() {
    // The check stops before the base class releases the page, so onTimeout() does not run on a
    // list that is going away.
    check_.cancel();
    ActSpr::onRelease();
}

}
