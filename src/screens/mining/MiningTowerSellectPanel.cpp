/*
 * Shows the towers in one row, with the mine's title and hourly yield, and darkens the tower the
 * player taps. The index of the marked tower lives in StaticLibrary, not in the panel: a touched
 * row raises the click event, the panel's sellect writes the index, and each row then compares it
 * with its own. The constructor only looks the mine up; init builds the controls and copes with a
 * mine that was not found.
 */
#include "screens/mining/MiningTowerSellectPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/GameData.h"
#include "config/Language.h"
#include "config/SysOption.h"
#include "model/StaticLibrary.h"
#include "screens/common/Icons.h"
#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

// The frame of the panels of a searched mine.
constexpr Point kStoneBox{40, 200};
constexpr Point kSheepskin{70, 290};
constexpr Point kTitlePlate{320, 250};
constexpr Rect kTitle{200, 230, 240, 40};
constexpr Point kBackButton{566, 236};

constexpr Point kChooserPlate{320, 334};
constexpr Rect kChooserLabel{220, 314, 200, 40};
constexpr Point kTowerBox{90, 362};
constexpr double kTowerRowY = 377;
constexpr Point kLine{320, 510};
constexpr Point kYieldBox{90, 530};
constexpr Rect kYieldLabel{110, 535, 200, 40};
constexpr Point kYieldFigure{530, 567};
constexpr double kProductGap = 26;
constexpr Point kConfirmButton{320, 690};
constexpr std::string_view kNoTowerTip = "矿塔暂未开放";
constexpr TextStyle kLeft24{.size = 24, .color = 0x4A2E1A, .hAlign = HAlign::Left};

constexpr Point kCentre{40, 50};
constexpr double kFrameScale = 0.9;
constexpr double kIconScale = 0.85;
constexpr double kMarkAlpha = 0.5;

// The order of the option is the order of the row, and a tower's place in it is the index that
// gets marked.
std::vector<std::string> towerIds() {
    std::vector<std::string> ids;
    for (const auto& id : SysOption::sys("miningTowers").items()) ids.push_back(id.toText());
    return ids;
}

}

void MiningTowerSellectView::init() {
    pushImage("sheepskinBox", kCentre, {.isRePivot = true, .scale = kFrameScale});
    const auto& row = GameData::getItemConfig(Value(config));
    auto icon = row["heroId"].truthy() ? heroIcon(*make<HeroModel>(row["heroId"].toText())) : nullptr;
    if (!icon) logWarning("The tower {} has no hero to show", config);
    if (icon) icon->setScale(kIconScale);
    pushToLayer(icon, kCentre);
    // Without an icon the mark falls back to a square of 80 * 0.85 = 68, so that the cell can
    // still be darkened.
    const Size size = icon ? icon->size() : Size{kCell.width * kIconScale, kCell.width * kIconScale};
    // The quad is placed by its corner, so half its size is taken off the centre: a square of 68
    // starts at 6, 16. It is the third layer pushed, the one that the panel's kMarkLayer = 2
    // refers to.
    mark_ = pushToLayer(make<QMQuad>(size, 0x000000), kCentre - Point{size.width / 2, size.height / 2});
    mark_->setAlpha(kMarkAlpha);
    changeView();
}

void MiningTowerSellectView::changeView() {
    mark_->setVisible(StaticLibrary::instance().MiningTowerSellectPanel_TowerIndex == index());
}

/// The mark moves as the finger comes down, not when it lifts.
bool MiningTowerSellectView::beginEffect(const RowTouch& touch) {
    dispatchClickEvent();
    return ListRow::beginEffect(touch);
}

MiningTowerSellectPanel::MiningTowerSellectPanel(std::string mineId)
    : ActivePanel({.pngs = {"mining"}, ._blackQuad = true}), mineId_(std::move(mineId)) {
    const auto& mines = StaticLibrary::instance().MiningAreaPanel_ChangeData;
    const auto found = std::ranges::find(mines, mineId_, &MiningAreaData::miningId);
    if (found != mines.end()) mine_ = *found;
}

void MiningTowerSellectPanel::init() {
    // Reset before the chooser is built, because each row reads the index in its own init. The
    // first tower is therefore marked on every opening.
    StaticLibrary::instance().MiningTowerSellectPanel_TowerIndex = 0;
    addImage("stoneBox_513", kStoneBox);
    addImage("sheepskin_323", kSheepskin);
    addImage("miningTiele", kTitlePlate, {.isRePivot = true});
    addImage("sheepskinLine", kLine, {.isRePivot = true});
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});

    addImage("miningtowerbox_2", kChooserPlate, {.isRePivot = true});
    addLabel("chooserBuilding", kChooserLabel, {.size = 24});
    addImage("miningtowerbox_0", kTowerBox);
    const auto ids = towerIds();
    // Centres the row: three towers of 80 take 240, so on a design width of 640 they start at 320
    // - 120 = 200.
    towers_ =
        addChild(make<Chooser<MiningTowerSellectView>>(MiningTowerSellectView::kCell, ids),
                 {kDesignSize.width / 2 - MiningTowerSellectView::kCell.width * static_cast<double>(ids.size()) / 2,
                  kTowerRowY});
    towers_->onClick(this, [this](const std::string&, const ChooserEvent& event) { sellect(event.index); });
    addImage("miningtowerbox_1", kYieldBox);
    // Confirming chooses nothing for the mine yet, and a tap on it says so.
    addGameButton("miningBtn", kConfirmButton, [] { TipInfoPopup::addTip(Language::getTextFromId(kNoTowerTip)); },
                  {.caption = "miningOK", .needProvit = true});

    // A mine that is not in the list has no title and no yield to show; the towers can still be looked at.
    if (!mine_) return logWarning("The mine {} is not in the list", mineId_);
    addLabel(fmt::format("miningName_{}", mine_->minintType), kTitle, {.size = 24});
    addLabel("miningToget", kYieldLabel, kLeft24);
    const auto figure = addGlyphs(fmt::format("{}SH", mine_->hourlyOutput()), kYieldFigure,
                                  {.type = std::string(mine_->getTextFont()), .size = 0.8, .algin = GlyphAlign::Right});
    // The figure ends at x = 530 and grows to the left, so the product's icon is placed from its
    // drawn width: a figure 90 wide starts at 440, and the icon's centre lies at 414.
    const double left = kYieldFigure.x - (figure ? figure->width() : 0);
    addImage(fmt::format("smallIcon_{}", mine_->getProduct()), {left - kProductGap, kYieldLabel.center().y},
             {.isRePivot = true, .scale = 0.8});
}

void MiningTowerSellectPanel::sellect(int index) {
    // Stored before the rows are asked, since changeView reads it from there.
    StaticLibrary::instance().MiningTowerSellectPanel_TowerIndex = index;
    for (const auto& row : towers_->rows()) row->changeView();
    if (const auto first = towers_->row(0)) first->dispatchRefreshEvent(kMarkLayer);
}

}
