/*
 * Shows a button while a meal's stamina can be claimed, and sends the claim. init checks at once
 * and then by a timer each second; a check notes the meal windows and sets the visibility. A tap
 * sends the request, and a truthy reply brings up a notice with the amount and the next window's
 * times.
 */
#include "screens/summoner/MealButton.h"

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "net/ServerTime.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {
constexpr double kCheckSeconds = 1;
constexpr double kNoticeSeconds = 5;
constexpr Rect kNoticeBox{100, 0, 470, 70};
}

void MealButton::init() {
    addButton("btn_main_meal", {}, [this] { onRecStrength(); })->setName("recStrengthBtn");
    // Sets the right visibility before the timer's first call.
    onTimeout();
    recStrengthTimer_ = runtimeClock().repeatCall(this, kCheckSeconds, 0, [this] { onTimeout(); });
}

void MealButton::onTimeout() {
    recStrengthListSort();
    setVisible(canClaim());
}

std::optional<MealTimes::Order> MealButton::recStrengthListSort() {
    auto order = meals_.orderAt(ServerTime::instance().serverTimeDate().hour);
    // Without an order the two noted names keep their earlier values.
    if (!order) return order;
    nowShowFoodType = order->current.name;
    preRecFoodType = getPreFoodType(*order);
    return order;
}

std::string MealButton::getPreFoodType(const MealTimes::Order& order) const {
    const double lastClaim = DataLibrary::instance().activities.recStrengthTime;
    if (lastClaim == 0) return std::string(order.next.name);
    // The claim's time is in seconds and is turned into milliseconds here. Only the hour is looked
    // up, so 12:30 counts as 12.
    return std::string(meals_.nameAt(LocalDate::at(lastClaim * 1000).hour));
}

void MealButton::onRelease() {
    // The timer's callback uses this button, so it is stopped before the base class releases it.
    recStrengthTimer_.cancel();
    QMSprite::onRelease();
}

bool MealButton::canClaim() const {
    return meals_.canClaim(ServerTime::instance().serverTimeDate(), DataLibrary::instance().activities.recStrengthTime);
}

void MealButton::onRecStrength() {
    // Tested again because the window may have closed since the last check, up to a second ago.
    if (canClaim()) strengthTouchHandler();
}

void MealButton::strengthTouchHandler() {
    send(VeyraRpcTypes::AR_Type_RecStrength, Value::object(), [this](const Value& result) {
        if (result.truthy()) announceClaim();
    });
}

void MealButton::announceClaim() {
    const auto order = recStrengthListSort();
    if (!order) return;
    const auto text =
        fmt::format("{}{}{}{}\n{}", Language::getTextFromId("tf_acquire"),
                    GameData::getItemConfig(itemId::Stamina)["name"].toText(), "：", MealTimes::award(),
                    Language::fillText("recStrengthTime", {{"t1", order->next.start}, {"t2", order->next.end}}));
    const TextStyle style{.size = 27, .color = 0x00FF00, .stroke = true};
    TipInfoPopup::instanse().showContent(make<StrokeQuadText>(text, kNoticeBox, style), kNoticeSeconds);
}

}
