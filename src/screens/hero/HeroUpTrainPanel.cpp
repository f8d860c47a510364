/*
 * Runs the screen where a hero is trained, together with the note that shows a skill's new level.
 * A tap on the train button checks gold and points and sends the request; the reply rebuilds the
 * sheet, opens the skill notes and then marks the raised rows. Beside this runs the clock of the
 * training points: a timer asks for a refresh when a point is due, and a tick writes the
 * countdown. Both work from the time stamp and point rule held outside the panel, so leaving the
 * screen has to detach them.
 */
#include "screens/hero/HeroUpTrainPanel.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "config/Language.h"
#include "config/SysOption.h"
#include "model/DataCheck.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/formation/FormationStore.h"
#include "model/hero/HeroModel.h"
#include "net/ServerTime.h"
#include "platform/Time.h"
#include "protocol/DataEvent.h"
#include "protocol/ItemId.h"
#include "protocol/Training.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/HeroFrameLayout.h"
#include "screens/common/HeroListSprite.h"
#include "screens/common/HeroNewSprite.h"
#include "screens/common/Icons.h"
#include "screens/common/RayLight.h"
#include "screens/common/ViewDataHelper.h"
#include "screens/hub/RoleInfoSprite.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "ui/Lists.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/BasePopup.h"
#include "ui/primitives/QMMovieClip.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra {
namespace {

using heroFrame::kBackAt;
using heroFrame::kStripAt;

constexpr Point kSeatAt{170, 470};
constexpr Point kPaperAt{290, 285};
constexpr Point kRowsAt{290, 285};
constexpr Point kGoldIconAt{70, 760};
constexpr Rect kCostCaption{90, 745, 70, 30};
constexpr Rect kCostText{160, 745, 130, 30};
constexpr Rect kPointCaption{330, 745, 80, 30};
constexpr Rect kPointText{425, 745, 120, 30};
constexpr Point kCountdownAt{425, 771};
constexpr Rect kProgress{40, 710, 560, 30};
constexpr Point kTrainAt{320, 812};
constexpr std::uint32_t kInk = 0xFFE2A0;
// Opened with fewer points than this, the screen starts the timer and the countdown at once; from
// here up the countdown waits for onTrained.
constexpr int kPointCap = 15;

// Rows 1 to kBaseRows hold fractions shown as percentages, and the rows after them hold whole
// steps.
constexpr int kBaseRows = static_cast<int>(kTrainedRates);
/// From a row's place: beside its value.
constexpr Point kNumAddAt{230, -6};

// Rows lie 37 apart, with 12 more between groups: row 3 is at 104, row 4 at 37 * 3 + 12 + 30 =
// 153, and row 7 at 276.
double rowY(int row) {
    // Three groups, matching the sheet: rows 1 to 3, 4 to 6 and 7 to 10.
    const int group = row <= 3 ? 0 : row <= 6 ? 1 : 2;
    return 37.0 * (row - 1) + 12.0 * group + 30;
}

// Read here by position: entry 1 is the time one point takes to come back, in the server clock's
// units, and entry 2 the number of points at which that stops.
const Value& pointRule() {
    return SysOption::sys("xlpointRevert");
}

}

void SkillLvUpTop::init() {
    light_ = addChild(make<RayLight>(), {320, 380});
    addImage("tip_bg", {40, 360})->setHeight(230);
    addLabel("skill_lvup", {120, 380, 400, 40}, {.size = 30});
    name_ = addText("", {120, 430, 400, 36}, {.size = 26, .color = kInk});
    icon_ = addSprite({180, 480});
    before_ = addText("", {270, 505, 80, 36}, {.size = 26});
    addImage("tip_little_arrow", {360, 523}, {.isRePivot = true});
    after_ = addText("", {380, 505, 100, 36}, {.size = 26, .color = 0x5CF25C});
    setName("skillLvUp");
    // The dimmer takes every touch from the start, so the screen below can't be worked through the note. Whatever the
    // finger does, once the second has passed, closes it: a touch that came down before also closes it as it moves.
    addEventListener(kTouch, this, [this](const TouchEvent&) {
        if (closable_) remove();
    });
}

void SkillLvUpTop::showPop(const SkillModel& skill, int upNum) {
    name_->setText(skill.name);
    before_->setText(Language::level(skill.lv - 1));
    after_->setText(Language::level(skill.lv - 1 + upNum));
    // Drops the icon of an earlier call, so that showing the note again doesn't stack two.
    icon_->releaseChild();
    icon_->addChild(quadIcon(skill));
    closable_ = false;
    show();
    light_->start();
    delayCall(1, [this] { closable_ = true; });
}

/// One value of the sheet, with a mark of what the last training added.
class HeroUpTrainView : public ListRow<TrainRow> {
public:
    using ListRow::ListRow;

private:
    // Row 0 is the blank one and stays at the list's origin; rowY counts from 1 and would put it
    // at -7.
    Point initPos() const override { return {0, index() == 0 ? 0 : rowY(index())}; }

    // A row pushes two layers in the same order, the value and then the gain, with an empty one
    // where there is nothing to show. A new branch has to keep that count, or the layers of
    // different rows no longer match.
    void init() override {
        const int row = index();
        if (row == 0) return pushEmptyLayers(2);
        const bool base = row <= kBaseRows;
        // The list draws copies of its rows' layers, which would hold the clip still on its first frame for good: it
        // plays over the list instead, once, and goes.
        if (const auto list = parentChooser(); list && config.index == row) {
            const auto clip = list->addChild(make<QMMovieClip>("shuzhizengzhang_", 24), pos() + kNumAddAt);
            clip->setName("trainGainSparkle");
            clip->setTouchable(false);
            clip->playOnce();
        }
        // A base value keeps one decimal of a percent, and a trailing zero is dropped: 0.125
        // becomes 125 thousandths and reads +12.5%, while 0.12 reads +12%.
        if (config.baseTrain != 0) {
            const auto shown =
                base ? "+" + fmt::format("{:g}", shownWholePart(config.baseTrain * 1000) / 10) + "%"
                     : "+" + std::to_string(static_cast<int>(config.baseTrain)) + Language::getTextFromId("steps");
            pushText(shown, {110, 0, 120, 30}, {.size = 22, .color = 0x5A3A1E, .hAlign = HAlign::Right});
        } else {
            pushEmptyLayers();
        }
        // The test is for -1 and not for 0, so a gain of zero would still be drawn. In the glyph
        // text, d parts the whole percent from its tenths: 0.125 gives +12d5p.
        if (config.upTrain != -1) {
            const auto thousandths = static_cast<long long>(shownWholePart(config.upTrain * 1000));
            const auto gain =
                base ? "+" + std::to_string(thousandths / 10) + "d" + std::to_string(thousandths % 10) + "p"
                     : "+" + std::to_string(static_cast<int>(config.upTrain)) + "J";
            pushGlyphs(gain, {238, 24}, {.type = base ? "font_green" : "font_blue", .size = 0.8});
        } else {
            pushEmptyLayers();
        }
    }
};

// The base is initialised before hero_, so the parameter is still whole when its name is read and
// is moved from afterwards. A null hero is accepted and loads no bones.
HeroUpTrainPanel::HeroUpTrainPanel(Ref<HeroModel> hero)
    : ActivePanel(
          {.pngs = {"numAddEffect"},
           .bones = hero && !hero->avaName().empty() ? std::vector{hero->avaName()} : std::vector<std::string>{},
           ._blackQuad = true,
           .dataEvents = {DataEvent::On_Role_Change}}),
      hero_(std::move(hero)) {}

// The entry's type is tested before it is read, as the same panel name may carry a seat or a hero.
// An empty seat gives a null hero, which init handles.
Ref<ActivePanel> HeroUpTrainPanel::fromParameters() {
    constexpr auto name = PanelRemark::HERO_UP_TRAIN_PANEL;
    if (PanelDispatcher::holdsPanelParameters<Ref<FormModel>>(name)) {
        const auto seat = PanelDispatcher::getPanelParameters<Ref<FormModel>>(name);
        return make<HeroUpTrainPanel>(seat ? seat->hero : nullptr);
    }
    return make<HeroUpTrainPanel>(PanelDispatcher::getPanelParameters<Ref<HeroModel>>(name));
}

int HeroUpTrainPanel::points() const {
    return DataHelper::getItemCount(itemId::TrainPoints);
}

void HeroUpTrainPanel::init() {
    addImage("hero_bg");
    heroFrame::addTitle(*this, "yxxl");
    addRoleInfoOutsideHome(*this);
    strip_ = addChild(HeroListSprite::instance(), kStripAt);
    if (hero_) {
        const auto seat = addChild(make<HeroNewSprite>(hero_), kSeatAt);
        seat->setScale(0.9);
        seat->setStarUnvisible();
    }
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true})->setName("heroBack");
    // The back button is already in place here, so a screen without a hero can still be left. The
    // widgets below then stay null.
    if (!hero_) {
        logWarning("The training screen was opened without a hero");
        return;
    }
    trainCount_ = hero_->trainData.trainCount;
    addImage("paper_UpTrain", kPaperAt);
    rows_ = addChild(make<Chooser<HeroUpTrainView>>(Size{100, 100}), kRowsAt);
    rows_->setName("trainRows");
    rows_->setTouchable(false);

    addImage("smallIcon_69001", kGoldIconAt, {.isRePivot = true});
    addLabel("消耗", kCostCaption, {.size = 24});
    costText_ = addText("0", kCostText, {.size = 24, .color = kInk, .hAlign = HAlign::Left});
    pointLabel_ = addLabel("点数", kPointCaption, {.size = 24});
    pointText_ = addText("0", kPointText, {.size = 24, .color = kInk, .hAlign = HAlign::Left});
    pointText_->setName("trainPoints");
    countdown_ = addGlyphs("00m00", kCountdownAt, {.type = "main_yellow", .size = 0.8});
    countdown_->setName("trainCountdown");
    progress_ = addText("", kProgress, {.size = 24});
    trainButton_ = addButton("btn_hero_blue", kTrainAt, [this] { onTrain(); }, {.caption = "xunlian"});
    trainButton_->setName("train");

    pointCount_ = points();
    buildRows();
    showPoints();
    if (pointCount_ < kPointCap) {
        armTimer();
        startTicking();
    }
}

// The blank first row shifts the trained properties by one, so the first of them is row 1, as rowY
// and onTrained expect. New rows start with upTrain and index at -1, which clears the marks of the
// previous training.
void HeroUpTrainPanel::buildRows() {
    std::vector<TrainRow> rows{TrainRow{}};
    for (const auto prop : kTrainedProps) rows.push_back({.baseTrain = hero_->trainData.gain[prop]});
    rows_->setConfigs(std::move(rows));
    cost_ = hero_->trainData.cost();
    costText_->setText(std::to_string(cost_));
    progress_->setText(Language::getTextFromId("再训练") +
                       std::to_string(HeroTrainData::trainingsToExpert(trainCount_)) +
                       Language::getTextFromId("次特殊属性升阶"));
}

// The number and the countdown share a place: with no point left the countdown stands in for the
// number, and otherwise it runs on hidden.
void HeroUpTrainPanel::showPoints() {
    const int owned = pointCount_;
    pointText_->setText(std::to_string(owned));
    pointText_->setVisible(owned >= 1);
    countdown_->setVisible(owned < 1);
}

void HeroUpTrainPanel::armTimer() {
    // Called again on role changes, so the earlier timer goes first and at most one is pending.
    timer_.cancel();
    const double stamp = GameConfig::instance().role.tStamp.xlrt;
    if (stamp <= 0) return;
    // With a period of 600, a stamp of 1000 and a server time of 1400, 600 - 400 = 200 remain.
    const double remaining = pointRule()[1].toNumber() - (ServerTime::instance().serverTime() - stamp);
    // An overdue point asks for the refresh now and arms nothing; the next timer comes from update
    // once the role has changed.
    if (remaining <= 0) return GameConfig::instance().role.onPowerClock();
    // A point falls due by the time of day, so the timer goes on while the game is in the background.
    timer_ = timerClock().delayCall(this, remaining, [] { GameConfig::instance().role.onPowerClock(); });
}

void HeroUpTrainPanel::startTicking() {
    // Remembered so that onTrained doesn't put the countdown on the clock a second time.
    ticking_ = true;
    // The countdown reads 00m00 until the clock's first tick writes it.
    ServerTime::instance().add(this, [this] { tick(); });
}

void HeroUpTrainPanel::tick() {
    const double period = pointRule()[1].toNumber();
    // A reference into the shared role: moving the stamp on below also changes what armTimer
    // reads.
    auto& stamp = GameConfig::instance().role.tStamp.xlrt;
    double left = 0;
    if (points() < pointRule()[2].toNumber() && stamp > 0 && period > 0) {
        const double now = ServerTime::instance().serverTime();
        left = period + stamp - now + 1;
        // A stamp whole periods behind is brought up to the period under way, so the next timer counts from it.
        if (left < 0) {
            // With a period of 600, a stamp of 1000 and the time at 2500, left is -899; 1499 / 600
            // truncates to 2, the stamp moves to 2200 and left becomes 301. The period is above
            // zero here, so the division holds.
            stamp += period * std::trunc((period - left) / period);
            left = period + stamp - now + 1;
        }
    }
    countdown_->setText(ViewDataHelper::timeFormat(static_cast<int>(left), true));
}

void HeroUpTrainPanel::update(std::string_view section) {
    if (section != DataEvent::On_Role_Change) return;
    pointCount_ = points();
    if (pointCount_ < pointRule()[2].toNumber()) armTimer();
    showPoints();
}

void HeroUpTrainPanel::onTrain() {
    // Gold is checked first, and the point only if the gold suffices. The guide is told of the tap
    // below even when nothing is sent.
    if (hero_ && DataLibrary::instance().checkItemEnough(itemId::Gold, cost_, DataCheck()) &&
        DataLibrary::instance().checkItemEnough(itemId::TrainPoints, 1, DataCheck())) {
        send(VeyraRpcTypes::HR_Type_Train, {{"hid", hero_->globalId}, {"ct", 1}},
             [this](const Value& result) { onTrained(result); });
    }
    NewbeeManager::raise();
}

void HeroUpTrainPanel::onTrained(const Value& result) {
    if (result.truthy()) {
        ++trainCount_;
        pointCount_ = points();
        // A screen opened with full points has no countdown yet. With a cap of 15, the training
        // that leaves 14 starts the regeneration, and so the timer and the tick.
        if (!ticking_ && pointCount_ == pointRule()[2].toInt() - 1) {
            armTimer();
            startTicking();
        }
        showPoints();
        buildRows();
        // One note per raised skill, in the order in which the reply lists them: the last lies on top.
        for (const auto& [index, gain] : result["sk"].entries()) {
            const auto at = static_cast<std::size_t>(std::atoi(index.c_str()));
            // A negative index turns into a huge unsigned one and fails this test too.
            if (at < hero_->skills.size()) make<SkillLvUpTop>()->showPop(hero_->skills[at], gain.toInt());
        }
        // Copied after buildRows, so the rows hold the new values without marks; the gains go into
        // the copy, and a second setConfigs shows them.
        auto rows = rows_->configs;
        for (const auto* part : {"xle", "xlb"}) {
            for (const auto& [key, gain] : result[part].entries()) {
                // Keys count from 0 and rows from 1 because of the blank row: key 0 marks row 1.
                // Keys outside the sheet are passed over.
                const int row = std::atoi(key.c_str()) + 1;
                if (row < 1 || row >= static_cast<int>(rows.size())) continue;
                rows[static_cast<std::size_t>(row)].upTrain = gain.toNumber();
                // The view plays its sparkle where index equals the row's own position, so
                // unraised rows, left at -1, stay still.
                rows[static_cast<std::size_t>(row)].index = row;
            }
        }
        rows_->setConfigs(std::move(rows));
    }
    // Raised for a refused training as well, so the guide's step completes on any reply.
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

void HeroUpTrainPanel::onRelease() {
    // The strip is one shared instance and may have moved to another screen by now, so it is
    // detached only while it is still this panel's child, and before the base releases the panel.
    if (const auto strip = std::exchange(strip_, nullptr); strip && strip->parent() == this) strip->removeFromParent();
    timer_.cancel();
    // The tick captures this panel, so it has to leave the clock before the panel goes.
    ServerTime::instance().remove(this);
    ticking_ = false;
    if (const auto button = std::exchange(trainButton_, nullptr)) button->release();
    ActivePanel::onRelease();
}

}
