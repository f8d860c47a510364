/*
 * Builds the three kinds of row on the exclusive equipment panel: pieces, gem grooves and gems.
 * They share the current piece through StaticLibrary: a tap on a piece replaces it, and the groove
 * and gem rows read it when they send a request. Replies are handled by static functions that work
 * on captured references, because the data event of a reply rebuilds the rows before the reply is
 * handled. Results reach the player as floating texts, and the panel outlives the rows as the
 * owner of delayed calls and requests.
 */
#include "screens/relics/RelicViews.h"

#include <fmt/core.h>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataCheck.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "protocol/ItemId.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/RowIcons.h"
#include "screens/relics/RoleExclusivePanel.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "ui/core/QMGame.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr Point kCellCentre{50, 50};
constexpr double kPieceIconScale = 0.82;
/// Above the middle, so that the count under the icon stays on the screen.
constexpr Point kGemCentre{50, 40};
constexpr Point kGrooveCentre{57, 57};
constexpr Rect kGrooveProgress{7, 96, 100, 28};
constexpr double kLockScale = 0.8;

constexpr std::uint32_t kNoticeYellow = 0xF4C92D;
constexpr std::uint32_t kNoticeRed = 0xDA1414;
constexpr std::uint32_t kNoticeGreen = 0x00FF00;
// The pause between two gain notices.
constexpr double kNoticePitch = 0.5;

const RoleModel& role() {
    return GameConfig::instance().role;
}

std::string itemName(std::string_view id) {
    return GameData::getItemConfig(Value(std::string(id)))["name"].toText();
}

/// What one groove has gained by the last inlay: each bonus as the option gives it, then the levels if it rose.
void addGainLines(const GemModel& groove, std::vector<std::string>& lines) {
    for (const auto& bonus : groove.addProperty) {
        lines.push_back(fmt::format("{} + {}", Language::getTextFromId(bonus.name), numberText(bonus.value)));
    }
    // A groove that went from level 3 to level 5 adds a line ending in "+ 2"; an unchanged level
    // adds none.
    if (groove.preLv < groove.lv) {
        lines.push_back(groove.name + Language::getTextFromId("hr_lv") + " + " +
                        std::to_string(groove.lv - groove.preLv));
    }
}

}

void ExcEquipView::init() {
    // The comparison is with the shared current piece, so the highlight is right only after the
    // row has been rebuilt following a change.
    const bool current = config == StaticLibrary::instance().RoleExclusivePanel_Equip;
    pushImage(current ? "excEquip_choose_bg" : "excEquip_unChoose_bg", kCellCentre, {.isRePivot = true});
    const auto icon = addIcon(*this, *config, kCellCentre,
                              {.scale = kPieceIconScale, .tfVisible = false, .onTap = [this] {
                                   // A reference to the shared slot, so the assignment below
                                   // changes the current piece for the whole panel at once, while
                                   // the redraw waits for the delayed call.
                                   auto& shown = StaticLibrary::instance().RoleExclusivePanel_Equip;
                                   if (shown == config) return;
                                   shown = config;
                                   // The panel rebuilds this row, so it does so once the touch is done with it.
                                   QMGame::juggler().delayCall(panel_, 0, [panel = panel_] { panel->changeEquip(); });
                               }});
    if (icon) icon->setName("excEquip" + std::to_string(index()));
}

// Both numbers count from the start of the current level. With 6 inlaid, a level that began at 4
// and a next one at 10, the text is "2/6".
std::string GemGrooveView::progressText(const GemModel& groove) {
    return fmt::format("{}/{}", groove.inlayCount() - groove.curLvInlayCount,
                       groove.nextLvInlayCount - groove.curLvInlayCount);
}

// An index beyond the table falls back to the origin instead of reading past the end.
Point GemGrooveView::initPos() const {
    return index() < std::ssize(gemGrooveData) ? gemGrooveData[index()] : Point{};
}

// Open and closed grooves fill the same six layers: background, box, text and three for the lock
// button. Each branch pads what it does not show.
void GemGrooveView::init() {
    const auto& gem = config->id;
    // The background has a second picture that is used as soon as anything is inlaid.
    gemGrooveIcon_b_ = pushImage(fmt::format("gemGrooveBg_{}_{}", gem, config->inlayCount() > 0 ? 2 : 1), kGrooveCentre,
                                 {.isRePivot = true});
    gemGrooveIcon_b_->setName("gemGrooveBg" + std::to_string(index()));
    gemGrooveIcon_ = pushImage("gemGrooveBox_" + gem, kGrooveCentre, {.isRePivot = true});
    gemGrooveIcon_->setName("gemGroove" + std::to_string(index()));
    if (config->openState) {
        progress_ = pushText(progressText(*config), kGrooveProgress, {.size = 22});
        progress_->setName("grooveProgress");
        registIcon("groove", gemGrooveIcon_, {.onPress = [this](Point) { panel_->showPieceTip(); }});
        pushEmptyLayers(3);
    } else {
        // Stands in for the progress text, so that the lock button starts at the same layer as the
        // padding of an open groove.
        pushEmptyLayers();
        gemGrooveLock_ = setViewBtn("gemGrooveLock" + std::to_string(index()), "btn_lock2", kGrooveCentre,
                                    [this] { onOpenLock(); }, {.scale = kLockScale, .clickState = false})
                             .image;
    }
}

// An owned gem shows its first stack, and its icon takes the tap. A gem out of stock gets a plain
// model without a tap on the icon; the mask above it takes the tap instead, so onInlayGem can
// still tell the player that the gem is lacking.
void GemView::init() {
    const auto stacks = DataHelper::getItemById(config);
    const auto onTap = [this] { onInlayGem(); };
    iml_ = stacks.empty() ? make<ItemModel>(config) : stacks.front();
    const auto icon = stacks.empty() ? addIcon(*this, *iml_, kGemCentre, {.tfVisible = false})
                                     : addIcon(*this, *iml_, kGemCentre, {.onTap = onTap});
    if (icon) icon->setName("gem" + config);
    if (stacks.empty()) {
        mask_ = pushImage("black_mask", kGemCentre, {.isRePivot = true});
        registIcon("mask", mask_, {.onTap = onTap});
    } else {
        pushEmptyLayers();
    }
}

// The question and the reply go on while the panel lives: the reply's data event rebuilds this row before the reply
// is handled.
void GemGrooveView::onOpenLock() {
    std::vector<std::string> prices;
    // Reset first, so a price without groove stones leaves 0 and not the amount from an earlier
    // question.
    tf_grooveCost = 0;
    for (const auto& [id, count] : config->openCost) {
        // The client's own "x", whatever the language table makes of it.
        prices.push_back(itemName(id) + "x" + std::to_string(count));
        if (id == itemId::GrooveStones) tf_grooveCost = count;
    }
    // The word "cost" in the language text is the placeholder. Several prices are joined with
    // commas, each as name, "x" and count.
    const auto message = replaceAll(Language::getTextFromId("gemOpen"), "cost", join(prices, ","));
    // The piece, the groove and the stones are captured by value when the question is asked, so
    // the answer applies to what the player was shown even if another piece becomes current.
    Popup_Expand::ask(message, panel_,
                      [panel = panel_, piece = StaticLibrary::instance().RoleExclusivePanel_Equip, groove = config,
                       stones = tf_grooveCost] { doOpen(panel, piece, groove, stones); });
}

// The stock is checked after the player agrees, right before sending. A null piece, when none was
// current at the question, ends it here.
void GemGrooveView::doOpen(RoleExclusivePanel* panel, const Ref<ExcEquipModel>& piece, const Ref<GemModel>& groove,
                           int stones) {
    if (!piece || !DataLibrary::instance().checkItemEnough(itemId::GrooveStones, stones, DataCheck())) return;
    sendCommand(VeyraRpcTypes::OR_Type_Slotting, {{"idx", piece->globalId}, {"remark", groove->index}}, panel,
                [](const Value& result) { onOpenGroove(result); });
}

void GemGrooveView::onOpenGroove(const Value& result) {
    if (result.truthy()) RoleExclusivePanel::floatText(Language::getTextFromId("gemOpenSuc"), kNoticeYellow);
}

// The checks run from stock to groove, then open state, then level, and the first that fails
// decides the message. A gem for which the piece has no groove ends without one.
void GemView::onInlayGem() {
    const auto piece = StaticLibrary::instance().RoleExclusivePanel_Equip;
    if (!piece) return;
    const auto& gemId = config;
    if (DataHelper::getItemCount(gemId) <= 0) {
        return RoleExclusivePanel::floatText(itemName(gemId) + Language::getTextFromId("lack"), kNoticeRed);
    }
    gm_ = piece->getGemGrooveById(gemId);
    if (!gm_) return;
    if (!gm_->openState) {
        return RoleExclusivePanel::floatText(replaceAll(Language::getTextFromId("gemNoOpen"), "type", itemName(gemId)),
                                             kNoticeYellow);
    }
    // The player's level caps the groove: at level 20, a groove that has reached 20 takes no more
    // gems.
    if (gm_->lv >= role().expData.lv) {
        return RoleExclusivePanel::floatText(Language::getTextFromId("gemMaxLv"), kNoticeYellow);
    }
    // The reply's data event rebuilds this row first, so the reply is the panel's to handle.
    const auto onResult = [panel = panel_, piece, groove = gm_, gemId](const Value& result) {
        if (result.truthy()) onInlay(panel, piece, groove, gemId);
    };
    // The universal gem is processed for the piece as a whole, so its request names no groove.
    // Other gems send the index of the groove they go into.
    if (gemId == itemId::UniversalGem) {
        return sendCommand(VeyraRpcTypes::OR_Type_ProcessOrg, {{"idx", piece->globalId}}, panel_, onResult);
    }
    sendCommand(VeyraRpcTypes::OR_Type_Processing, {{"idx", piece->globalId}, {"remark", gm_->index}}, panel_,
                onResult);
}

// A normal gem reports just the groove that was chosen. The universal gem goes through all grooves
// of the piece and reports those that are open and stood below the player's level before the
// inlay, since the others could not gain.
void GemView::onInlay(RoleExclusivePanel* panel, const Ref<ExcEquipModel>& piece, const Ref<GemModel>& chosen,
                      const std::string& gemId) {
    std::vector<std::string> lines;
    if (gemId != itemId::UniversalGem) {
        addGainLines(*chosen, lines);
    } else {
        for (const auto& groove : piece->gemSortArr()) {
            if (groove->openState && groove->preLv < role().expData.lv) addGainLines(*groove, lines);
        }
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // Staggers the notices so that they do not cover each other: three lines appear after 0,
        // 0.5 and 1 second.
        QMGame::juggler().delayCall(panel, kNoticePitch * static_cast<double>(line),
                                    [text = lines[line]] { RoleExclusivePanel::floatText(text, kNoticeGreen); });
    }
}

}
