#include "screens/relics/RelicViews.h"

#include <fmt/core.h>

#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "screens/common/RowIcons.h"
#include "screens/relics/RoleExclusivePanel.h"
#include "ui/core/QMGame.h"

namespace veyra {
namespace {

constexpr Point kCellCentre{50, 50};
constexpr double kPieceIconScale = 0.82;
/// Above the middle, so that the count under the icon stays on the screen.
constexpr Point kGemCentre{50, 40};
constexpr Point kGrooveCentre{57, 57};
constexpr Rect kGrooveProgress{7, 96, 100, 28};
constexpr double kLockScale = 0.8;

}

void ExcEquipView::init() {
    const bool current = config == StaticLibrary::instance().RoleExclusivePanel_Equip;
    pushImage(current ? "excEquip_choose_bg" : "excEquip_unChoose_bg", kCellCentre, {.centered = true});
    const auto icon = addIcon(*this, *config, kCellCentre,
                              {.scale = kPieceIconScale, .tfVisible = false, .onTap = [this] {
                                   auto& shown = StaticLibrary::instance().RoleExclusivePanel_Equip;
                                   if (shown == config) return;
                                   shown = config;
                                   // The panel rebuilds this row, so it does so once the touch is done with it.
                                   QMGame::juggler().delayCall(panel_, 0, [panel = panel_] { panel->changeEquip(); });
                               }});
    if (icon) icon->setName("excEquip" + std::to_string(index()));
}

std::string GemGrooveView::progressText(const GemModel& groove) {
    return fmt::format("{}/{}", groove.inlayCount() - groove.curLvInlayCount,
                       groove.nextLvInlayCount - groove.curLvInlayCount);
}

Point GemGrooveView::initPos() const {
    return index() < std::ssize(gemGrooveData) ? gemGrooveData[index()] : Point{};
}

void GemGrooveView::init() {
    const auto& gem = config->id;
    gemGrooveIcon_b_ = pushImage(fmt::format("gemGrooveBg_{}_{}", gem, config->inlayCount() > 0 ? 2 : 1), kGrooveCentre,
                                 {.centered = true});
    gemGrooveIcon_b_->setName("gemGrooveBg" + std::to_string(index()));
    gemGrooveIcon_ = pushImage("gemGrooveBox_" + gem, kGrooveCentre, {.centered = true});
    gemGrooveIcon_->setName("gemGroove" + std::to_string(index()));
    if (config->openState) {
        pushText(progressText(*config), kGrooveProgress, {.size = 22})->setName("grooveProgress");
        registIcon("groove", gemGrooveIcon_, {.onPress = [this](Point) { panel_->showPieceTip(); }});
        pushEmptyLayers(3);
    } else {
        pushEmptyLayers();
        gemGrooveLock_ = setViewBtn("gemGrooveLock" + std::to_string(index()), "btn_lock2", kGrooveCentre,
                                    [this] { panel_->onOpenLock(config); }, {.scale = kLockScale, .clickState = false})
                             .image;
    }
}

void GemView::init() {
    const auto stacks = DataHelper::getItemById(config);
    const auto onTap = [this] { panel_->onInlayGem(config); };
    iml_ = stacks.empty() ? make<ItemModel>(config) : stacks.front();
    const auto icon = stacks.empty() ? addIcon(*this, *iml_, kGemCentre, {.tfVisible = false})
                                     : addIcon(*this, *iml_, kGemCentre, {.onTap = onTap});
    if (icon) icon->setName("gem" + config);
    if (stacks.empty()) {
        const auto mask = pushImage("black_mask", kGemCentre, {.centered = true});
        registIcon("mask", mask, {.onTap = onTap});
    } else {
        pushEmptyLayers();
    }
}

}
