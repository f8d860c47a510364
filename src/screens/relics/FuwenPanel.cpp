/*
 * Runs the board on which rune points go into the grooves of rune rows. The rune list in
 * DataLibrary becomes a list of placed entries, and each change event rebuilds the rows from it,
 * so a row holds nothing that must outlive a reply. A tap passes from the row to the board, which
 * locks touch and sends the request. On success the rebuilt row starts the light, and the board
 * unlocks touch when the light ends. The skill tip and the dimmer are class-wide, and init makes
 * both before redraw fills in the rows that use them.
 */
#include "screens/relics/FuwenPanel.h"

#include <algorithm>
#include <cmath>

#include "config/GameData.h"
#include "config/Language.h"
#include "config/SysOption.h"
#include "model/DataCheck.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "protocol/DataEvent.h"
#include "protocol/ItemId.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/GeneralTip.h"
#include "screens/hero/GrowUpPop.h"
#include "screens/hub/BuildWorld.h"
#include "screens/relics/FuwenBoard.h"
#include "ui/core/QMGame.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/PromptPop.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Size kRowSize{630, 155};
// The step from the top of a milestone to the top of the row below it, in place of the full row
// height.
constexpr double kAfterMilestone = 70;
constexpr Point kListAt{6, 80};
constexpr Size kListSize{640, 842};

// The close button is placed by the corner of its touch area.
constexpr Point kBackAt{0, -8};
constexpr Point kPointsIconAt{132, 42};
constexpr Rect kPoints{158, 24, 80, 36};
constexpr Rect kInlaid{250, 24, 220, 36};
constexpr Point kResetAt{566, 42};
constexpr Rect kBonus{0, 922, 640, 38};
/// How the touch lock of an inlay labels itself in the debug output.
constexpr std::string_view kInlayLockRemark = "FuwenPanel";

// A rune row.
constexpr Point kRowBgAt{0, 4};
constexpr Point kFirstGroove{50, 76};
constexpr Point kInlayAt{436, 76};
constexpr Point kSkillAt{548, 76};
constexpr double kSkillScale = 1.25;
constexpr std::uint32_t kLockedTint = 0x505050;
constexpr std::uint32_t kDarkSkill = 0x404040;
constexpr Rect kMilestoneText{20, 12, 590, 40};

// The inlay button shows for a second, fades out over one and comes back over half of one.
constexpr double kPulseStep = 0.1;
constexpr double kPulseShown = 1;
constexpr double kPulseFadeOut = 1;
constexpr double kPulseFadeIn = 0.5;

constexpr Rect kNoticeBox{20, 0, 600, 40};

std::string textOf(std::string_view id) {
    return Language::getTextFromId(id);
}

const Value& skillOf(const FuwenModel& rune) {
    return GameData::getItemConfig(Value(rune.skillId));
}

// The cycle lasts 2.5 seconds. A time of 4 gives phase 1.5, halfway through the fade out, so 0.5;
// a time of 4.75 gives phase 2.25, halfway through the fade in, so 0.5 again.
double pulseAlpha(double time) {
    const double phase = std::fmod(time, kPulseShown + kPulseFadeOut + kPulseFadeIn);
    if (phase < kPulseShown) return 1;
    if (phase < kPulseShown + kPulseFadeOut) return 1 - (phase - kPulseShown) / kPulseFadeOut;
    return (phase - kPulseShown - kPulseFadeOut) / kPulseFadeIn;
}

void showInlayNotice() {
    TipInfoPopup::instanse().showContent(
        makeText(textOf("fuwenAddProp") + "1%", kNoticeBox, TextStyle{.size = 27, .color = 0x00FF00}));
}

}

// Groove 2, counted from zero, lies at x = 50 + 2 * 80 = 210. Both the groove images and the
// inlay's light use this, so the two stay aligned.
Point FuwenView::grooveAt(int groove) {
    return {kFirstGroove.x + groove * kGroovePitch, kFirstGroove.y};
}

// The row type decides the layout once, when the row is built. The repeating call captures the
// panel pointer and not the row, since one call moves the pulse for the whole board.
void FuwenView::init() {
    config.rune->type == FuwenModel::kMilestoneType ? initMilestone() : initRune();
    // The first row keeps the batched rows fresh, so that the inlay buttons' pulse shows.
    if (index() == 0) repeatCall(kPulseStep, 0, [panel = panel_] { panel->pulse(kPulseStep); });
}

// Pushes the same number of layers in the same order whatever the rune's state, with empty layers
// standing in for what is not shown. initMilestone must match this total, so a layer added here
// needs its counterpart there.
void FuwenView::initRune() {
    const auto& rune = *config.rune;
    const bool locked = rune.state == FuwenModel::State::Locked;
    pushImage("fuwenRowBg", kRowBgAt)->setColor(locked ? kLockedTint : kNoTint);
    // Runs to the largest groove count on the board, not to this rune's own, and pads the rest.
    for (int groove = 0; groove < grooves_; ++groove) {
        if (groove >= rune.part) {
            pushEmptyLayers();
            continue;
        }
        // Grooves fill from the left: with part 5 and parted 2, grooves 0 and 1 take the first
        // image and grooves 2 to 4 the second.
        pushImage(groove < rune.parted ? "fuwenGroove1" : "fuwenGroove2", grooveAt(groove), {.isRePivot = true});
    }
    pushImage("fuwenSkillFrame", kSkillAt, {.isRePivot = true});
    const auto& skill = skillOf(rune);
    const auto icon =
        pushImage(skill["icon"].toText(), kSkillAt, {.isRePivot = true, .scale = kSkillScale, .defaultImg = "itemBg"});
    // endEffect recognises the skill icon by this name, so the two strings must agree.
    icon->setName("fuwenSkill");
    icon->setColor(rune.state == FuwenModel::State::Complete ? kNoTint : kDarkSkill);
    registIcon("skill", icon, {.onPress = [this](Point at) { panel_->showSkillTip(*config.rune, at); }});

    // Decided while the row is built. It stays correct because redraw builds the rows again after
    // a rune change.
    const bool canInlay = rune.state == FuwenModel::State::Open && DataHelper::getItemCount(itemId::RunePoints) > 0;
    if (canInlay) {
        inlay_ = setViewBtn("btn_inlay", "btn_inlay", kInlayAt, [this] { onInlay(); });
    } else {
        // Takes the place of the button's three layers.
        pushEmptyLayers(3);
    }
    // Stands where a milestone has its text.
    pushEmptyLayers();
    // The whole row of an open rune takes the tap even when no button is shown, so a player
    // without rune points still reaches the board's message about it.
    if (rune.state == FuwenModel::State::Open) onRowTap([this] { onInlay(); });
}

void FuwenView::onInlay() const {
    panel_->onInlay(config.rune);
}

// The padding covers the grooves, the skill frame and icon (2) and the inlay button (3). With the
// banner and the text, that makes grooves_ + 7 layers, the same as a rune row.
void FuwenView::initMilestone() {
    pushImage("fuwenMilestone", {});
    pushEmptyLayers(grooves_ + 2 + 3);
    // A need of zero or less shows the bare banner, but still fills the text's layer.
    const int need = config.rune->openNeedFuwen;
    if (need > 0) {
        pushText(textOf("needInlay_1") + std::to_string(need) + textOf("needInlay_2"), kMilestoneText,
                 {.size = 26, .color = 0xFFE2A0, .stroke = true});
    } else {
        pushEmptyLayers();
    }
}

// Rows built without an inlay button have no image here and are passed over.
void FuwenView::setPulse(double alpha) const {
    if (inlay_.image) inlay_.setAlpha(alpha);
}

// The guide signals go out first, whichever part of the row was touched. The end of a press on the
// skill icon then just closes its tip and returns true, without reaching the base handling.
bool FuwenView::endEffect(const RowTouch& touch) {
    NewbeeManager::raise();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    if (touch.hit && touch.hit->name() == "fuwenSkill") {
        panel_->hideSkillTip();
        return true;
    }
    return ActiveView::endEffect(touch);
}

FuwenPanel::FuwenPanel()
    : ActivePanel({.pngs = {"fuwen", "medalOpenEffect"}, .dataEvents = {DataEvent::On_Fuwen_Change}}) {
    animation_excute_time = 0.8;
}

void FuwenPanel::init() {
    skillTip_ = make<GeneralTip>();
    // Remembers which tip this board made. The static may later hold another board's tip, and
    // onRelease compares the two before it lets go.
    madeTip_ = skillTip_.get();
    // Closes the tip wherever the finger is lifted, also when it has slid off the skill icon.
    onStageEnded([this] { hideSkillTip(); });
    content_ = addSprite();
    content_->addImage("fuwenBg");
    // The rows lie over the head and the foot, whose bands end where the rows' area begins and begin where it ends.
    content_->addImage("fuwenHead");
    content_->addImage("fuwenFoot", {0, kListAt.y + kListSize.height});
    // The widest rune sets the layer count for all rows. An empty list leaves it at 0.
    int grooves = 0;
    for (const auto& rune : DataLibrary::instance().fuwenList()) grooves = std::max(grooves, rune->part);
    // The list starts empty; redraw at the end of init gives it its first rows.
    list_ = content_->addChild(make<ScrollList<FuwenView>>(ListLayout{.size = kListSize, .item = kRowSize},
                                                           std::vector<FuwenEntry>{}, this, grooves),
                               kListAt);
    content_->addImage(itemId::RunePoints, kPointsIconAt, {.isRePivot = true, .scale = 0.5, .defaultImg = "itemBg"});
    points_ = content_->addText("", kPoints, {.size = 26, .hAlign = HAlign::Left, .stroke = true});
    inlaid_ = content_->addText("", kInlaid, {.size = 26, .hAlign = HAlign::Left, .stroke = true});
    bonus_ = content_->addText("", kBonus, {.size = 28, .color = 0xFFE2A0, .stroke = true});
    content_->addBackBtn(kBackAt, [this] { onBack(); });
    content_->addButton("btn1_reset", kResetAt, [this] { onReset(); });
    dimmer_ = addQuad({0, 0, kDesignSize.width, kDesignSize.height}, 0x000000, 0.3);
    dimmer_->setVisible(false);
    // The dimmer covers the full screen, so it must not take touches itself.
    dimmer_->setTouchable(false);
    madeDimmer_ = dimmer_.get();
    // Comes last because it writes to the list and to the three texts made above.
    redraw();
}

// Each row is placed from the one above it. Rune rows at 0 and 155 put a milestone at 310, and the
// row after that milestone at 310 + 70 = 380.
std::vector<FuwenEntry> FuwenPanel::entries() const {
    std::vector<FuwenEntry> rows;
    for (const auto& rune : FuwenBoard::showFuwenList(DataLibrary::instance().fuwenList())) {
        double y = 0;
        if (!rows.empty()) {
            const auto& above = rows.back();
            y = above.y + (above.rune->type == FuwenModel::kMilestoneType ? kAfterMilestone : kRowSize.height);
        }
        rows.push_back({rune, y});
    }
    return rows;
}

void FuwenPanel::redraw() {
    const auto& runes = DataLibrary::instance().fuwenList();
    const int inlaid = FuwenBoard::fuwenInlaidNumber(runes);
    // The list is null until init has made it and again once onRelease has taken it away.
    if (!list_) return;
    list_->setConfigs(entries());
    points_->setText(std::to_string(DataHelper::getItemCount(itemId::RunePoints)));
    inlaid_->setText(textOf("inlaid") + "：" + std::to_string(inlaid));
    // Each inlaid groove counts for one percent, so 12 inlaid grooves read as 12%. The notice
    // after an inlay shows the same 1% step.
    bonus_->setText(textOf("fuwenAddProp") + std::to_string(inlaid) + "%");
    // Adds no time, but gives the new rows the current opacity, so a rebuild does not make the
    // buttons flash.
    pulse();
}

void FuwenPanel::update(std::string_view) {
    redraw();
}

// The time is kept by the board, so the buttons pulse in step and a rebuilt row carries on where
// the old one was.
void FuwenPanel::pulse(double seconds) {
    if (!list_) return;
    pulseTime_ += seconds;
    const double alpha = pulseAlpha(pulseTime_);
    for (const auto& row : list_->chooser().rows()) row->setPulse(alpha);
    list_->chooser().setPage();
}

void FuwenPanel::showSkillTip(const FuwenModel& rune, Point point) {
    if (!skillTip_ || !dimmer_) return;
    const auto& skill = skillOf(rune);
    std::string info = skill["info"].toText();
    // An unfinished rune adds a line with its full groove count, not with the number still to
    // fill: part 5 with 3 inlaid shows 5.
    if (rune.state != FuwenModel::State::Complete) {
        info += "\n(" + textOf("needInlay_1") + std::to_string(rune.part) + textOf("needInlay_2") + ")";
    }
    skillTip_->showViewTip({.name = skill["name"].toText(), .info = info}, point, TipSide::Left);
    dimmer_->setVisible(true);
    // This switch is class-wide and reaches beyond this list, so each way out of the tip must lead
    // through hideSkillTip or onRelease, which turn scrolling on again.
    ScrollContainer::setCanTouch(false);
}

// Runs at the end of each touch on the stage, so it is also called when no tip is up.
void FuwenPanel::hideSkillTip() {
    if (dimmer_) dimmer_->setVisible(false);
    ScrollContainer::setCanTouch(true);
    if (skillTip_) skillTip_->remove();
}

// Locked and complete runes and milestones are ignored. An open rune with a free groove is sent if
// there are points; without points the player gets the error tip.
void FuwenPanel::onInlay(const Ref<FuwenModel>& rune) {
    if (rune->type == FuwenModel::kMilestoneType || rune->state != FuwenModel::State::Open) return;
    const bool hasPoints = DataHelper::getItemCount(itemId::RunePoints) > 0;
    if (rune->parted < rune->part && hasPoints) {
        // A tap while the light of the previous inlay still plays is dropped.
        if (!skillAniBool_) return;
        // The lock is held across the request and the light. A failed reply releases it below; a
        // successful one leaves that to inlayShown.
        inlayLock_ = lockTouch(kInlayLockRemark);
        // The callback holds its own reference to the rune, since the row that passed it in may be
        // rebuilt before the reply is handled.
        send(VeyraRpcTypes::FR_Type_Inlay, {{"fid", rune->id}}, [this, rune](const Value& result) {
            if (!result.truthy()) return inlayLock_.unlock();
            inlaySucceed(rune);
        });
    } else if (!hasPoints) {
        TipInfoPopup::addTip(errorId::NoRunePoints);
    }
}

void FuwenPanel::inlaySucceed(const Ref<FuwenModel>& rune) {
    // The row that the reply has already rebuilt takes it up.
    if (!list_) return inlayShown(rune);
    const auto rows = list_->chooser().rows();
    // Matches on the rune reference that the row holds, not on an id.
    const auto row = std::ranges::find_if(rows, [&](const auto& view) { return view->config.rune == rune; });
    // It is always there, since the rows shown only grow with an inlay; without it the touches come back at once.
    row == rows.end() ? inlayShown(rune) : (*row)->inlaySucceed();
}

// The count already includes the new groove: with parted at 3, the light falls on groove 2. The
// callback captures the panel and the rune instead of this row, which may be gone when the light
// ends.
void FuwenView::inlaySucceed() const {
    QMGame::gameSound().playSE("se_inlayFuwen");
    panel_->playSkillAni(toDesignArea(pos()), grooveAt(std::max(0, config.rune->parted - 1)),
                         [panel = panel_, rune = config.rune] { panel->inlayShown(rune); });
    showInlayNotice();
}

// Touch is unlocked before the popup opens, so the popup can be used at once.
void FuwenPanel::inlayShown(const Ref<FuwenModel>& rune) {
    inlayLock_.unlock();
    if (rune->state == FuwenModel::State::Complete) make<GrowUpPop>()->showPop(GrowUpPop::FUWENSKILL_SUCCESS, rune);
}

// Blocks further inlays until the clip has ended. The place and the offset are added to give the
// clip's centre.
void FuwenPanel::playSkillAni(Point place, Point offset, std::function<void()> completion) {
    skillAniBool_ = false;
    const auto clip = addClip("fuwenInlay_", place + offset, {.fps = 40, .isRePivot = true});
    clip->setTouchable(false);
    clip->playOnce({this, [this, clip, completion = std::move(completion)] {
                        clip->release();
                        // Cleared before the completion runs, so whatever the completion starts
                        // finds the board ready.
                        skillAniBool_ = true;
                        if (completion) completion();
                    }});
}

// The prompt says that no runes are inlaid and that no reset is needed. Past that check the order
// is price, stock of diamonds, question, request, so a player who cannot pay is never asked.
void FuwenPanel::onReset() {
    // With nothing inlaid there is nothing to take back, and the tap says so rather than pass unnoticed.
    if (FuwenBoard::fuwenInlaidNumber(DataLibrary::instance().fuwenList()) <= 0)
        return showPrompt("尚未镶嵌符文，无需重置");
    const int cost = SysOption::sys("FuwenResetCost")[std::string(itemId::Diamonds)].toInt();
    if (!DataLibrary::instance().checkItemEnough(itemId::Diamonds, cost, DataCheck())) return;
    Popup_Expand::ask(textOf("refreshNeed") + std::to_string(cost) + textOf("diamond"), this, [this] {
        send(VeyraRpcTypes::FR_Type_Reset, Value::object(), [this](const Value& result) {
            // The rows themselves are renewed by the data event. The list is tested because the
            // board may have let go of it before the reply arrives.
            if (result.truthy() && list_) list_->scrollTo(0);
        });
    });
}

// The home world's effect is hidden while the board is on show, and hideNotify brings it back.
// Both skip this when there is no home world.
void FuwenPanel::showNotify() {
    if (const auto home = BuildWorld::instance()) home->hideEffect();
    ActivePanel::showNotify();
}

void FuwenPanel::hideNotify() {
    if (const auto home = BuildWorld::instance()) home->showEffect();
    ActivePanel::hideNotify();
}

void FuwenPanel::onRelease() {
    // The board stops hearing its rows' data and the stage's touches, then lets go of its rows and the skill tip.
    if (auto* world = parentWorld()) world->unregisteDataEvents(this);
    offStageEnded();
    ScrollContainer::setCanTouch(true);
    // The member is emptied before the list is released, so a call that arrives during the release
    // already finds null and returns.
    if (const auto list = std::exchange(list_, nullptr)) list->release();
    // Another board may have put its own tip here in the meantime; that one is left alone. The
    // dimmer below follows the same rule.
    if (skillTip_ && skillTip_.get() == madeTip_) {
        skillTip_->remove();
        skillTip_ = nullptr;
    }
    if (dimmer_.get() == madeDimmer_) dimmer_ = nullptr;
    ActivePanel::onRelease();
}

}
