/*
 * Fills the page of the current time-limited activity: a time line, a description and a list of
 * reward rows. init() makes the fields, the tip and the list, then update() reads the current
 * activity from StaticLibrary and rebuilds the texts and rows; it runs again when the mission
 * counters change or the panel chooses another activity. entryOf() decides from a reward's state
 * how its button looks and what a press does, and claim() sends the request for a claimable one.
 */
#include "screens/activity/TimeAwardsSpr.h"

#include "model/StaticLibrary.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/GeneralTip.h"
#include "ui/Controls.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr std::uint32_t kLineColor = 0xFF8C00;
constexpr Rect kTimeLine{52, 105, 495, 35};
// The time line ends at 105 + 35 = 140, where this box begins. Both layouts end at 175, so the
// description alone takes the room of the two lines.
constexpr Rect kDescriptionUnderTime{52, 140, 495, 35};
constexpr Rect kDescriptionAlone{52, 105, 495, 70};
constexpr Point kListAt{55, 194};
constexpr ListLayout kListLayout{.size = {530, 550}, .item = {530, 182}};
constexpr Rect kNotYetBox{100, 0, 470, 50};

/// Where the pieces of a time-limited row lie.
const AwardLayout kTimeAwardsLayout{
    .background = "tActChooserBg",
    .backgroundScaleX = 1.1,
    .firstIcon = {70, 100},
    .title = {37, 25, 250, 30},
    .titleStyle = {.size = 21, .hAlign = HAlign::Left},
    .button = {450, 105},
};

/// The time text of an activity, if it has one: the lookup gives back the id when it hasn't.
std::optional<std::string> timeTextOf(const std::string& activityId) {
    // An id of "spring" is looked up as "springTime"; getting "springTime" back means that there
    // is no time text.
    const auto id = activityId + "Time";
    auto text = Language::getTextFromId(id);
    if (text == id) return {};
    return text;
}

}

Ref<GeneralTip> TimeAwardsSpr::awardsTip;

void TimeAwardsSpr::init() {
    const auto& current = StaticLibrary::instance().TimeActPanel_Act;
    const bool timed = current && timeTextOf(current->id);
    const TextStyle style{.size = 25, .color = kLineColor, .hAlign = timed ? HAlign::Center : HAlign::Left};
    timeLine_ = addText("", kTimeLine, {.size = 25, .color = kLineColor});
    description_ = addText("", timed ? kDescriptionUnderTime : kDescriptionAlone, style);
    // Made before update(), which puts it into each row's entry.
    awardsTip = make<GeneralTip>();
    list_ = addChild(make<ScrollList<TimeAwardsView>>(kListLayout), kListAt);
    followData(DataEvent::On_Mission_Change, [this] { update(); });
    followStageEnded([] { awardsTip->remove(); });
    update();
}

void TimeAwardsSpr::placeLines() {
    const auto& current = StaticLibrary::instance().TimeActPanel_Act;
    const auto time = current ? timeTextOf(current->id) : std::nullopt;
    timeLine_->setText(time.value_or(""));
    description_->setText(current ? Language::getTextFromId(current->id) : "");
    // The box is chosen anew on each update, because one activity may have a time text and the
    // next none.
    const Rect box = time ? kDescriptionUnderTime : kDescriptionAlone;
    description_->setPosition(box.origin());
    description_->setBoxSize(box.size());
}

void TimeAwardsSpr::update() {
    placeLines();
    const auto& current = StaticLibrary::instance().TimeActPanel_Act;
    // With no current activity the texts are already blank from placeLines(), and the list is
    // emptied as well.
    if (!current) return list_->setConfigs({});
    // Scrolls to the top just for a different activity, so a mission update doesn't throw the
    // player out of their place in the list.
    if (current->id != curActId_) {
        list_->scrollTo(0);
        curActId_ = current->id;
    }
    std::vector<AwardEntry> entries;
    for (const auto& reward : current->timeActChooserSSortList()) entries.push_back(entryOf(reward));
    list_->setConfigs(std::move(entries));
    list_->setTouchable(true);
}

AwardEntry TimeAwardsSpr::entryOf(const Ref<TimeActChooserModel>& reward) {
    AwardEntry entry{
        .layout = &kTimeAwardsLayout, .rewards = reward->awdIdSortList(), .title = reward->info, .tip = awardsTip};
    // Gives a text such as "3/10" for a reward that counts progress, and drops it once the reward
    // is claimed.
    if (reward->bProgress == 1 && reward->recState != RewardState::Claimed) {
        entry.progress = std::to_string(reward->curProgress) + "/" + std::to_string(reward->actVal);
    }
    switch (reward->recState) {
        case RewardState::Claimable:
            entry.button = "btn_purple_88_45";
            entry.buttonAlpha = kNearlyOpaque;
            entry.onClaim = [this, reward] { claim(reward); };
            break;
        case RewardState::Claimed:
            entry.caption = "outReceive";
            entry.buttonAlpha = 0.6;
            entry.pressDarkens = false;
            // An empty action, so a press on a claimed row's button sends nothing.
            entry.onClaim = [] {};
            break;
        case RewardState::NotYet:
            entry.buttonAlpha = 0.6;
            // A press on a reward not yet earned opens a short red notice in place of a request.
            entry.onClaim = [] {
                const TextStyle style{.size = 27, .color = 0xDA1414};
                TipInfoPopup::instanse().showContent(makeText(Language::getTextFromId("noRec"), kNotYetBox, style));
            };
            break;
    }
    return entry;
}

void TimeAwardsSpr::claim(const Ref<TimeActChooserModel>& reward) {
    // The callback keeps the reward's model alive until the reply. Nothing is marked claimed here;
    // the row takes its new look when update() next rebuilds the list.
    send(VeyraRpcTypes::GI_Type_ActRec, {{"taId", reward->id}}, [reward](const Value& result) {
        if (result.truthy()) announceRewards(reward->award);
    });
}

}
