/*
 * Lays out the stage details from top to bottom and leads the fight button through the formation
 * panel to the battle. buildDetails() makes the tip and the frame, then adds the boss, the drops
 * if the window is long, the helpers and the fight button. The heights below the boss follow from
 * helpersTop(), so those rows move up together when the drops are left out. An update replaces
 * fightEvent_ and rewrites the tries in place, and the release gives back the touch listener and
 * the tip.
 */
#include "screens/campaign/stages/StageDetailsPanel.h"

#include <algorithm>

#include "display/Stage.h"
#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "protocol/DataEvent.h"
#include "screens/campaign/stages/StageRow.h"
#include "screens/campaign/stages/StuffView.h"
#include "screens/common/GeneralTip.h"
#include "support/Singleton.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr Rect kNameBox{60, 192, 520, 42};
constexpr double kBossTop = 240;
constexpr Point kBossAt{128, 306};
constexpr double kBossSide = 104;
constexpr Rect kBossNameBox{204, 252, 370, 38};
constexpr double kFigureX = 204;
constexpr double kTriesY = 292;
constexpr double kExperienceY = 326;
constexpr Size kFigureSize{140, 32};

/// The drops and the helpers are sections, each with a separator and a caption at its top.
constexpr double kFirstSectionTop = 372;
constexpr double kSectionCaptionHeight = 42;
constexpr double kDropsHeight = 152;
constexpr double kHelpersHeight = 182;
constexpr Size kDropWindow{540, 104};
constexpr double kDropCellWidth = 100;
constexpr double kButtonRowOffset = 54;
constexpr double kLineUnderButtons = 54;
constexpr double kFightButtonScale = 1.35;
constexpr std::uint32_t kCaptionColor = 0xCF9C4B;

struct DropTip {
    Ref<GeneralTip> tip;
};

// The long window gives 372 + 152 = 524; the short one gives 372, where the drops would have
// started.
double helpersTop(RaidFrame::Length length) {
    return kFirstSectionTop + (length == RaidFrame::Length::Long ? kDropsHeight : 0);
}

}

StageDetailsPanel::StageDetailsPanel(std::string_view stageId)
    : ActivePanel({.pngs = {RaidFrame::kAtlas, HelperStrip::kAtlas},
                   ._blackQuad = true,
                   .dataEvents = {DataEvent::On_Fight_Change}}),
      fightEvent_(stageId) {}

// Returns the slot itself, not a copy, so a panel can replace or clear the tip and a cell that
// asks later finds the current one.
Ref<GeneralTip>& StageDetailsPanel::rardDropTip() {
    return singleton<DropTip>().tip;
}

void StageDetailsPanel::buildDetails(const Layout& layout, const Ref<DisplayObject>& bossIcon, Action onFight) {
    dropTipSlot() = make<GeneralTip>();
    madeTip_ = dropTipSlot();
    // addDrops() takes its cells from dropList_, so the list has to be filled before the sections
    // are built.
    dataHandler();
    // Wherever the finger lifts, the drop's tip goes.
    onStageEnded([this] {
        // The tip is held weakly, so once it has been let go the lock gives null and a touch does
        // nothing here.
        if (const auto tip = madeTip_.lock()) tip->remove();
    });
    frame_ = addChild(make<RaidFrame>(fightEvent_.parentName, layout.length, layout.titleStyle, layout.frameOrder));
    frame_->addText(fightEvent_.name, kNameBox, {.size = 28, .color = StageRow::kPaleGold, .stroke = true});
    addBoss(bossIcon);
    if (layout.length == RaidFrame::Length::Long) addDrops(layout);
    addHelpers(layout);
    frame_->addSeparator(helpersTop(layout.length) + kHelpersHeight);
    // Without drops there is a section fewer, and a line under the buttons keeps the four of the longer layout.
    if (layout.length == RaidFrame::Length::Short) frame_->addSeparator(buttonRowY(layout.length) + kLineUnderButtons);
    addFightButton({layout.fightButtonX, buttonRowY(layout.length)}, std::move(onFight));
}

void StageDetailsPanel::addCaption(std::string_view textId, double y) {
    frame_->addSeparator(y);
    // The caption starts 8 under its line and is 32 high, so it ends at 40, within the 42 that a
    // section keeps for it.
    frame_->addLabel(textId, {kNameBox.x, y + 8, kNameBox.width, kFigureSize.height},
                     {.size = 22, .color = kCaptionColor});
}

Ref<QMButton> StageDetailsPanel::addFightButton(Point centre, Action onFight) {
    auto button = frame_->addButton("btn_blue_88_45", centre, std::move(onFight), {.caption = "战斗"});
    button->setScale(kFightButtonScale);
    return button;
}

void StageDetailsPanel::addClipLayer() {
    if (helpers_) helpers_->setClipLayer(frame_->addSprite());
}

double StageDetailsPanel::buttonRowY(RaidFrame::Length length) {
    // Long: 524 + 182 + 54 = 760. Short: 372 + 182 + 54 = 608.
    return helpersTop(length) + kHelpersHeight + kButtonRowOffset;
}

void StageDetailsPanel::setForm(StartFight start) {
    // The stamina cost and the chosen helper are copied at the tap, since the panel has gone when
    // the formation calls back. The stamina is checked only then, not before the formation opens.
    // helpers_ is used without a test, so buildDetails() must have run.
    const auto toBattle = [start = std::move(start), stamina = fightEvent_.pow, helperId = helpers_->chosenId()] {
        if (DataLibrary::instance().checkItemEnough(itemId::Stamina, stamina, DataCheck())) start(helperId);
    };
    openPanelWith(PanelRemark::FIGHT_FORM_PANEL, std::function<void()>(toBattle));
}

void StageDetailsPanel::update(std::string_view) {
    // The lists are read again, though neither is drawn again: the cells and the choice stay.
    dataHandler();
    // helpers_ and tries_ are null in a panel that has not called buildDetails(), such as the one
    // for a site.
    if (helpers_) helpers_->reloadModels();
    fightEvent_ = FightEventModel(fightEvent_.id);
    if (tries_) showTries();
}

void StageDetailsPanel::registeAnimation() {
    addToTop(frame_, Transition::EaseOut);
}

void StageDetailsPanel::onRelease() {
    // The listener is registered for this panel, so it has to go before the panel does.
    QMGame::stage().removeEventListener(QMGameStage::STAGE_ENDED, this);
    // A later panel may have put its own tip into the shared slot. The slot is cleared only while
    // it still holds the tip made here, so the newer panel keeps its own.
    if (auto& tip = dropTipSlot(); tip && tip == madeTip_.lock()) {
        tip->remove();
        tip.reset();
    }
    ActivePanel::onRelease();
}

void StageDetailsPanel::dataHandler() {
    dropList_ = {fightEvent_.showaward.begin(), fightEvent_.showaward.end()};
    std::ranges::sort(dropList_, ItemData::sortFun);
}

void StageDetailsPanel::addBoss(const Ref<DisplayObject>& icon) {
    frame_->addSeparator(kBossTop);
    frame_->addChild(icon, kBossAt);
    // Brings the icon to a width of 104: a picture 208 wide is scaled by 0.5. An icon with no
    // width keeps its scale, as the division would have no meaning.
    if (icon->width() > 0) icon->setScale(kBossSide / icon->width());
    frame_->addText(fightEvent_.bossData()->name, kBossNameBox, {.size = 26, .hAlign = HAlign::Left, .stroke = true});
    tries_ = addFigure("今日挑战次数:", kTriesY);
    showTries();
    addFigure("经验:", kExperienceY)->setText(fightEvent_.exp);
}

// The caption covers x 204 to 344 and the figure 344 to 484. The figure is returned empty for the
// caller to fill; the one for the tries is kept so that it can be rewritten.
Ref<QMQuadText> StageDetailsPanel::addFigure(std::string_view captionId, double y) {
    const auto [width, height] = kFigureSize;
    frame_->addLabel(captionId, {kFigureX, y, width, height},
                     {.size = 22, .color = StageRow::kPaleGold, .hAlign = HAlign::Left});
    return frame_->addText("", {kFigureX + width, y, width, height},
                           {.size = 24, .hAlign = HAlign::Left, .stroke = true});
}

void StageDetailsPanel::addDrops(const Layout& details) {
    const double pitch = details.dropPitch;
    // The last cell counts with its own width, not the pitch. At a pitch of 110, 3 drops need 320
    // and 5 need 540, the whole window; with 6 the row is 650 long, so the list stays at 540 and
    // scrolls.
    const double length = pitch * (static_cast<double>(dropList_.size()) - 1) + kDropCellWidth;
    const ListLayout layout{.size = {std::min(length, kDropWindow.width), kDropWindow.height},
                            .item = {pitch, kDropWindow.height},
                            .scroll = {.path = ScrollAxis::SCROLL_X}};

    addCaption("通关概率掉落", kFirstSectionTop);
    // The caption stays even when there is nothing to list. The length worked out above, -10 at a
    // pitch of 110, is then never used.
    if (dropList_.empty()) return;
    const auto list = details.dropCell ? make<ScrollList<StuffView>>(layout, dropList_,
                                                                     Chooser<StuffView>::MakeRowWith{details.dropCell})
                                       : make<ScrollList<StuffView>>(layout, dropList_);
    frame_->addChild(list, {kDesignCenter.x - layout.size.width / 2, kFirstSectionTop + kSectionCaptionHeight})
        ->chooser()
        .setName(std::string(details.dropCells));
}

void StageDetailsPanel::addHelpers(const Layout& layout) {
    const double top = helpersTop(layout.length);
    addCaption("chooserHelper", top);
    helpers_ = frame_->addChild(make<HelperStrip>(fightEvent_.hireenemy, layout.helperPitch, layout.hiring,
                                                  layout.selectHelper, layout.helperCells, layout.helperCell),
                                {kDesignCenter.x, top + kSectionCaptionHeight});
}

void StageDetailsPanel::showTries() {
    // Tries left over the day's total: ct 5 and count 2 give "3/5".
    tries_->setText(std::to_string(fightEvent_.ct - fightEvent_.count) + "/" + std::to_string(fightEvent_.ct));
}

}
