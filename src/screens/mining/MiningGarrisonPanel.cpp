/*
 * Builds the screen of a held mine from its record: who defends it, how long it has been held and
 * what it yields. heldText() and defenders() turn the record into the line of text and the row of
 * cells that init() places. Nothing here writes to the record. The two buttons lead on to the
 * re-form panel, which is handed the mine's id alone, and to a question before the mine is given
 * up.
 */
#include "screens/mining/MiningGarrisonPanel.h"

#include <cmath>

#include <fmt/core.h>

#include "config/Language.h"
#include "model/GameConfig.h"
#include "net/ServerTime.h"
#include "screens/common/Icons.h"
#include "screens/mining/MiningBridge.h"
#include "screens/mining/MiningDefenseFormPanel.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr Point kTitlePlate{320, 150};
constexpr Rect kTitle{200, 128, 240, 44};
constexpr Point kBackButton{54, 150};
constexpr Point kSummoner{120, 320};
constexpr Rect kNameLine{200, 250, 380, 40};
constexpr Rect kHeldLine{200, 300, 380, 40};
constexpr Rect kYieldLabel{200, 350, 200, 40};
constexpr Point kYieldFigure{580, 382};
constexpr double kProductGap = 26;
constexpr Point kLine{320, 430};
constexpr Rect kSquad{60, 450, 200, 36};
constexpr Point kDefenders{60, 495};
constexpr Point kChangeButton{220, 650};
constexpr Point kGiveUpButton{420, 650};
constexpr TextStyle kLine24{.size = 24, .hAlign = HAlign::Left};
constexpr double kSecondsAnHour = 3600;

}

// The delay is in hours and the hold time in seconds, so the delay is scaled first. With a delay
// of 1 and 9000 seconds held, 9000 / 3600 is 2.5 and the line says 2. A delay of zero or less
// counts as no period, which avoids the division.
std::string MiningGarrisonPanel::heldText(const MiningAreaData& mine, double serverTime) {
    const double period = mine.getTimeDelay() * kSecondsAnHour;
    const double periods = period > 0 ? std::floor((std::trunc(serverTime) - mine.holdTime) / period) : 0;
    // Written as a negation so that a NaN also ends here and never reaches the integer cast below.
    if (!(periods >= 1)) return Language::getTextFromId("notHours");
    return fmt::format("{}{}{}", Language::getTextFromId("hasMining"), static_cast<long long>(periods),
                       Language::getTextFromId("hours"));
}

// Empty hero seats are skipped, but the tower's entry is added even when it is null, so the list
// is never empty. Every entry carries -1, which MiningFormEnemyView::fallen() does not take for
// zero, so no cell here shows the dead mark.
std::vector<MiningDefender> MiningGarrisonPanel::defenders(const MiningDefData& side) {
    std::vector<MiningDefender> entries;
    for (const auto& hero : side.form) {
        if (hero) entries.push_back({hero, -1});
    }
    entries.push_back({side.tower, -1});
    return entries;
}

void MiningGarrisonPanel::init() {
    addImage("img_miningBg");
    addImage("miningLine_1", kLine, {.isRePivot = true});
    addImage("miningTitleBg", kTitlePlate, {.isRePivot = true});
    addLabel("探索矿洞", kTitle, {.size = 30});
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
    // Everything below reads the mine, so without one the screen keeps just its backdrop, title
    // and back button.
    if (!mine_) return;

    const auto& side = mine_->defInfo;
    const auto& role = GameConfig::instance().role;
    if (side.summoner) {
        addChild(summonerIcon(*side.summoner), kSummoner);
        addText(side.summoner->name + " LV" + std::to_string(role.expData.lv), kNameLine, kLine24);
    }
    addText(heldText(*mine_, ServerTime::instance().serverTime()), kHeldLine, kLine24);
    addLabel("miningToget", kYieldLabel, kLine24);
    const auto figure = addGlyphs(fmt::format("{}SH", mine_->hourlyOutput()), kYieldFigure,
                                  {.type = std::string(mine_->getTextFont()), .size = 0.8, .algin = GlyphAlign::Right});
    // The figure is aligned to its right edge and grows leftwards, so the product icon is placed
    // from its measured width: a figure 120 wide puts the icon's centre at 580 - 120 - 26 = 434.
    const double figureLeft = kYieldFigure.x - (figure ? figure->width() : 0);
    addImage(fmt::format("smallIcon_{}", mine_->getProduct()), {figureLeft - kProductGap, kYieldLabel.center().y},
             {.isRePivot = true, .scale = 0.8});

    addLabel("squad", kSquad, kLine24);
    addChild(make<Chooser<MiningFormEnemyView>>(MiningFormEnemyView::kCell, defenders(side)), kDefenders);

    const ButtonOptions blue{.captionStyle = {.size = 25}};
    auto change = blue;
    change.caption = "调整";
    addButton(
        "btn_blue_88_45", kChangeButton, [this] { changeForm(); }, change)
        ->setName("miningChange");
    auto giveUp = blue;
    giveUp.caption = "放弃";
    addButton(
        "btn_blue_88_45", kGiveUpButton, [this] { giveupMining(); }, giveUp)
        ->setName("miningGiveUp");
}

void MiningGarrisonPanel::changeForm() {
    openPanelWith(PanelRemark::MINING_DEFENSE_FORM_PANEL, MiningDefenseFormPanel::Parameters{mine_->miningId});
}

void MiningGarrisonPanel::giveupMining() {
    Popup_Expand::ask(Language::getTextFromId("是否放弃该矿"), this, [] { MiningBridge::giveupMining(); });
}

}
