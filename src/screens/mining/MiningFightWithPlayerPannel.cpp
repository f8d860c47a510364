/*
 * Shows who holds a searched mine, with buttons to attack it or to search again. init builds the
 * panel in a fixed order on the shared frame, and its virtual steps let the AI panel replace the
 * player's data with the boss and guards while frame, title and buttons stay common. All steps
 * after the frame read mad_, so without a mine init stops there.
 */
#include "screens/mining/MiningFightWithPlayerPannel.h"

#include <fmt/core.h>

#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "screens/common/Icons.h"
#include "screens/mining/MiningBridge.h"
#include "screens/mining/MiningFormEnemyView.h"
#include "screens/mining/MiningTempFormPanel.h"
#include "support/Log.h"
#include "ui/core/QMGameStage.h"
#include "ui/list/Chooser.h"

namespace veyra {
namespace {

constexpr Point kStoneBox{40, 200};
constexpr Point kSheepskin{70, 290};
constexpr Point kTitlePlate{320, 250};
constexpr Rect kTitle{200, 230, 240, 40};
constexpr Point kBackButton{566, 236};
constexpr Point kInfoBox{90, 318};
constexpr Point kLeader{150, 385};
constexpr Rect kNameLine{220, 330, 340, 34};
constexpr double kFigureRight = 535;
constexpr double kProductGap = 26;
// Three lines spread inside the info box, the last clear of its lower rim.
constexpr double kLines[] = {345, 380, 413};
constexpr Rect kLabelBox{220, 0, 180, 34};
constexpr Point kLine{320, 470};
constexpr Rect kSquad{100, 478, 200, 34};
constexpr Point kDefenders{90, 512};
constexpr Point kFightButton{220, 690};
constexpr Point kRefreshButton{420, 690};
constexpr TextStyle kLeft24{.size = 24, .color = 0x4A2E1A, .hAlign = HAlign::Left};
/// What the mines take from a rival who holds one.
constexpr std::string_view kPlunder = "100";

// Centres the box on the line and ignores its own y: the name box, 34 high, on the line at 345
// starts at y = 328.
Rect onLine(const Rect& box, double lineY) {
    return {box.x, lineY - box.height / 2, box.width, box.height};
}

}

void MiningFightWithPlayerPannel::init() {
    // Comes first, so that the frame lies under the rest and the way back exists even without a
    // mine.
    initContainer();
    if (!mad_) return;
    initBox();
    initDefInfo();
    initPanelText();
    initInfoText();
}

void MiningFightWithPlayerPannel::initContainer() {
    addImage("stoneBox_513", kStoneBox);
    addImage("sheepskin_323", kSheepskin);
    addImage("miningTiele", kTitlePlate, {.isRePivot = true});
    addImage("sheepskinLine", kLine, {.isRePivot = true});
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
    // Without its mine there is nothing to fight or to search again: only the way back is offered.
    if (!mad_) return logWarning("a searched mine's panel was opened without its mine");
    addGameButton("miningBtn", kFightButton, [this] { fight(); }, {.caption = "miningfight", .needProvit = true});
    addGameButton("miningBtn", kRefreshButton, [this] { refreshEnemy(); },
                  {.caption = "miningrefresh", .needProvit = true});
}

void MiningFightWithPlayerPannel::initBox() {
    addImage("defInfoBox1", kInfoBox);
}

// Only the picture of the box differs, as a boss needs one line less than a player.
void MiningFightWithAIPanel::initBox() {
    addImage("defInfoBox2", kInfoBox);
}

void MiningFightWithPlayerPannel::addDefenders(std::vector<MiningDefender> defenders) {
    addChild(make<Chooser<MiningFormEnemyView>>(MiningFormEnemyView::kCell, std::move(defenders)), kDefenders);
}

namespace {

/// The recorded hit points are by seat, and the list of heroes leaves the empty seats out.
std::vector<MiningDefender> enemyHeroes(const MiningDefData& side) {
    std::vector<MiningDefender> entries;
    for (std::size_t index = 0; index < side.form.size(); ++index) {
        // The index of the seat, not of the entry, picks the hit points: with seats A, empty, B,
        // the second entry is B with hpOf(2).
        if (side.form[index]) entries.push_back({side.form[index], side.hpOf(index)});
    }
    return entries;
}

}

void MiningFightWithPlayerPannel::initDefInfo() {
    const auto& side = mad_->enemyInfo;
    if (side.summoner) addChild(summonerIcon(*side.summoner), kLeader);
    auto entries = enemyHeroes(side);
    // The tower follows the heroes and has no seat, so there is no index to ask hpOf for and -1
    // goes in its place.
    if (side.tower) entries.push_back({side.tower, -1});
    addDefenders(std::move(entries));
}

// The guards are led by a hero and not by a summoner, hence the other icon, and no tower is added.
void MiningFightWithAIPanel::initDefInfo() {
    const auto& side = mad_->enemyInfo;
    if (side.leader) addChild(heroIcon(*side.leader), kLeader);
    addDefenders(enemyHeroes(side));
}

void MiningFightWithPlayerPannel::initPanelText() {
    addLabel(fmt::format("miningName_{}", mad_->minintType), kTitle, {.size = 24});
    addLabel("阵容", kSquad, kLeft24);
}

// The glyphs come first because the icon's place depends on their width: glyphs 60 wide begin at
// 535 - 60 = 475, which puts the icon at 449. If there are no glyphs the width counts as zero and
// the icon stands at 509.
void MiningFightWithPlayerPannel::addFigure(const std::string& figure, double lineY) {
    const auto glyphs = addGlyphs(figure, {kFigureRight, lineY + 12},
                                  {.type = std::string(mad_->getTextFont()), .size = 0.8, .algin = GlyphAlign::Right});
    const double left = kFigureRight - (glyphs ? glyphs->width() : 0);
    addImage(fmt::format("smallIcon_{}", mad_->getProduct()), {left - kProductGap, lineY},
             {.isRePivot = true, .scale = 0.8});
}

void MiningFightWithPlayerPannel::initInfoText() {
    const auto& side = mad_->enemyInfo;
    addText(side.name + " LV" + std::to_string(DataHelper::getRoleLv(side.exp)), onLine(kNameLine, kLines[0]), kLeft24);
    // The middle line tells what an attack takes from the rival, so it belongs to a mine held by a
    // player and is absent from the AI panel.
    addText(fmt::format("{} {}", Language::getTextFromId("敌对阵营"), Language::getTextFromId("plunder")),
            onLine(kLabelBox, kLines[1]), kLeft24);
    addFigure(std::string(kPlunder), kLines[1]);
    addLabel("miningToget", onLine(kLabelBox, kLines[2]), kLeft24);
    addFigure(fmt::format("{}SH", mad_->hourlyOutput()), kLines[2]);
}

// Leaves the middle line empty but keeps the yield on the third, at the same height as in the
// player's panel.
void MiningFightWithAIPanel::initInfoText() {
    const auto& side = mad_->enemyInfo;
    if (side.leader) addText(side.leader->name, onLine(kNameLine, kLines[0]), kLeft24);
    addLabel("miningToget", onLine(kLabelBox, kLines[2]), kLeft24);
    addFigure(fmt::format("{}SH", mad_->hourlyOutput()), kLines[2]);
}

void MiningFightWithPlayerPannel::fight() {
    // Only the mode: the panel attacks the mine last tapped in the list.
    PanelDispatcher::setPanelParameters(PanelRemark::MINING_TEMP_FORM_PANEL,
                                        MiningFormRequest{.spriteType = MiningTempFormPanel::Sprite_Type_Attack});
    // The parameters are set before this, because the panel that setWorld brings up is built from
    // them.
    QMGame::gameStage().setWorld(WorldName::City, PanelRemark::MINING_TEMP_FORM_PANEL);
}

// Searches again by way of the list. Both flags must be up before the call, since researchEnemy
// with needBack opens the list at once: its init sees MiningAreaPanel_NeedChange and fetches the
// mines, then route sees MiningAreaPanel_NeedRoute and opens the fight panel with the new opponent
// instead of showing the grid.
void MiningFightWithPlayerPannel::refreshEnemy() {
    auto& shared = StaticLibrary::instance();
    shared.MiningAreaPanel_NeedRoute = true;
    shared.MiningAreaPanel_NeedChange = true;
    MiningBridge::researchEnemy(mad_->miningId, true);
}

}
