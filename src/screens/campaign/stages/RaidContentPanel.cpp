/*
 * Builds the details of a campaign stage, or a plain window for a site, depending on the table
 * that the id belongs to. For a stage it sets the sweeps, the reset and the back button around the
 * shared details, and turns taps into checks, questions and server commands. buildStage() sets the
 * shared level that pid() reads later, so it has to run before a fight or a sweep is asked for.
 * The tries and the stamina cost are read from fightEvent_ at the moment of the tap.
 */
#include "screens/campaign/stages/RaidContentPanel.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/campaign/FightSiteData.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/battle/FightManager.h"
#include "screens/campaign/stages/SweepPopup.h"
#include "screens/common/Icons.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/PromptPop.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

using Length = RaidFrame::Length;

constexpr int kSweepTenVipLevel = 5;
constexpr int kMostSweeps = 10;
/// The camp of a site where allies wait.
constexpr int kAllyCamp = 1;
constexpr std::string_view kNoSiteFightTip = "据点无战斗";

constexpr double kCellPitch = 110;
constexpr double kSweepX = 128;
constexpr double kSweepTenX = 262;
constexpr double kFightBesideSweepsX = 480;
constexpr Point kResetAt{446, 308};
constexpr double kResetScale = 1.3;
constexpr double kResetSide = 50;
constexpr double kSiteCaptionY = 200;

}

RaidContentPanel::RaidContentPanel(const Parameters& id) : StageDetailsPanel(id) {
    if (auto& guide = NewbeeManager::instance(); guide.isNewbee) guide.setBuildWorldBg();
}

void RaidContentPanel::init() {
    GameData::tableOf(fightEvent_.id) == "fightSite" ? buildSite() : buildStage();
}

void RaidContentPanel::buildStage() {
    // An item's list of sources leads here too, past the tabs that set the level.
    StaticLibrary::instance().PveRaidPanel_CurrentLevel =
        GameData::tableOf(fightEvent_.id) == "superFightEvent" ? 1 : 0;

    // A stage that drops nothing gets the short window, whose buttons stand 152 higher. On a
    // cleared stage the fight button moves to x 480, which leaves room for the two sweeps at 128
    // and 262.
    const Layout layout{.length = fightEvent_.showaward.empty() ? Length::Short : Length::Long,
                        .dropPitch = kCellPitch,
                        .helperPitch = kCellPitch,
                        .hiring = HelperStrip::Hiring::Checked,
                        .selectHelper = HelperStrip::PVE_SELECT_HELPER,
                        .helperCells = "PveHelperView",
                        .dropCells = "StuffView",
                        .fightButtonX = fightEvent_.isClear ? kFightBesideSweepsX : kDesignCenter.x,
                        .frameOrder = RaidFrame::Order::BackLast};
    // The sweeps and the reset go in after the fight, and the way back last of all.
    buildDetails(layout, heroIcon(*fightEvent_.bossData()), [this] { fight(); });
    if (fightEvent_.isClear) {
        const double y = buttonRowY(layout.length);
        frame_->addGameButton("pveRaidSweep", {kSweepX, y}, [this] { sweep(1); }, {.needProvit = true});
        frame_->addGameButton("pveRaidSweep_10", {kSweepTenX, y}, [this] { sweepTen(); }, {.needProvit = true});
    }
    addResetButton();
    frame_->addBack();
    addClipLayer();
}

// No details are built here, so helpers_ and tries_ stay null; update() and addClipLayer() test
// for that.
void RaidContentPanel::buildSite() {
    const FightSiteData site(fightEvent_.id);
    const auto length = site.camp == kAllyCamp ? Length::Long : Length::Short;
    frame_ = addChild(make<RaidFrame>(site.name, length));
    addCaption(site.camp == kAllyCamp ? "选择友军" : "哨站补给品奖励", kSiteCaptionY);
    // A site is no stage, so there is no fight to ask for: the button is faint and a tap on it says so.
    addFightButton({kDesignCenter.x, buttonRowY(length)}, [] {
        TipInfoPopup::addTip(Language::getTextFromId(kNoSiteFightTip));
    })->setAlpha(kUnavailableAlpha);
}

void RaidContentPanel::addResetButton() {
    const auto reset = [this] { askToReset(); };
    frame_->addButton("font_green_+", kResetAt, reset)->setScale(kResetScale);
    // A square of 50 centred on the sign, from 421, 283 to 471, 333, runs the same action as the
    // sign itself.
    frame_->addHitArea("reset", {kResetAt.x - kResetSide / 2, kResetAt.y - kResetSide / 2, kResetSide, kResetSide},
                       reset);
}

std::string RaidContentPanel::pid() const {
    // A stage "x" gives "x_0" on the normal level and "x_1" on the hard one.
    return fightEvent_.id + "_" + std::to_string(StaticLibrary::instance().PveRaidPanel_CurrentLevel);
}

void RaidContentPanel::fight() {
    // The ids are copied because the panel has gone when this runs. While the guide names a fight,
    // a demo starts with the bare id, and the chosen helper is not passed on.
    setForm([id = fightEvent_.id, pid = pid()](const std::string& helperId) {
        NewbeeManager::raise();
        auto& fights = FightManager::getInstance();
        NewbeeManager::instance().fightId.empty() ? fights.pveStart(pid, helperId)
                                                  : fights.fightDemo(FightManager::Fight_Demo_Type_NewBee, id);
    });
    NewbeeManager::raise();
}

void RaidContentPanel::sweep(int rounds) {
    // The stamina for the whole sweep has to be there at once: at 6 a round, ten rounds need 60.
    if (!DataLibrary::instance().checkItemEnough(itemId::Stamina, fightEvent_.pow * rounds, DataCheck())) return;
    send(VeyraRpcTypes::BR_Type_Pve_RaidSweep, {{"pid", pid()}, {"ct", rounds}}, [](const Value& result) {
        if (result.truthy()) make<SweepPopup>()->showPop(result);
    });
}

void RaidContentPanel::sweepTen() {
    if (GameConfig::instance().vip.lv < kSweepTenVipLevel) return offerRecharge("noSweepTen");
    // With ct 5 and count 2 this asks for 3 rounds; with 15 tries left the limit of 10 holds.
    sweep(std::min(kMostSweeps, fightEvent_.ct - fightEvent_.count));
}

void RaidContentPanel::askToReset() {
    // Nothing to give back: the tap says so rather than pass unnoticed.
    if (fightEvent_.count <= 0 || !fightEvent_.isClear) return showPrompt("今日挑战次数尚未使用");
    Popup_Expand::ask(Language::getTextFromId("goResetPve"), this, [this] { nameResetPrice(); });
}

void RaidContentPanel::nameResetPrice() {
    const VipModel& vip = GameConfig::instance().vip;
    // The resets already used decide both whether another is allowed and what it costs. They are
    // read once the first question has been answered, and the limit is tested before the price.
    if (!vip.resetPve.allows(vip.reset_pve)) return offerRecharge("noResetPveTimes");

    const int price = vip.resetPve.cost(vip.reset_pve);
    if (!DataLibrary::instance().checkItemEnough(itemId::Diamonds, price, DataCheck())) return;
    Popup_Expand::ask(Language::fillText("resetPve", {{"count", price}}), this, [this] {
        // This command takes the bare stage id and its parent, not the pid() with the level. The
        // tries on show change only when update() runs.
        send(VeyraRpcTypes::BR_Type_Pve_RefreshPve, {{"parentId", fightEvent_.parentId}, {"pid", fightEvent_.id}});
    });
}

void RaidContentPanel::offerRecharge(std::string_view textId) {
    Popup_Expand::ask(Language::getTextFromId(textId), this, [] { openPanel(PanelRemark::PAY_PANEL); });
}

}
