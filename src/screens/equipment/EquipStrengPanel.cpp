/*
 * Shows what the next strengthen level of a piece brings and costs, and asks the server for one
 * level or for as many as the player's level allows. Either button first sets totalCost_ and then
 * calls onStrengthen(), which checks the level and the gold and sends the number of levels.
 * Nothing here changes the piece: when a good reply comes, strengthenCallback() reads it again to
 * redraw the box, the price and the preview, and plays the effect.
 */
#include "screens/equipment/EquipStrengPanel.h"

#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/equipment/EquipBoxCon.h"
#include "support/Log.h"
#include "ui/particle/QMParticle.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kBoxAt{320, 400};
constexpr Point kSheetAt{320, 602};

constexpr double kRowsY = 530;
constexpr double kRowPitch = 50;
constexpr Rect kNowLabel{90, -15, 120, 30};
constexpr Rect kNowValue{200, -15, 80, 30};
constexpr Point kArrowAt{320, 0};
constexpr Rect kNextLabel{360, -15, 130, 30};
constexpr Rect kNextValue{470, -15, 80, 30};

constexpr Rect kCostText{186, 700, 106, 32};
constexpr Point kGoldAt{318, 716};
constexpr Rect kCostValue{344, 700, 140, 32};
constexpr std::uint32_t kCostColour = 0xFFE08A;
constexpr Point kOneAt{220, 792};
constexpr Point kMaxAt{420, 792};
constexpr double kEffectSeconds = 0.7;

constexpr double kGainPerLevel = 0.1;
constexpr int kGoldPerSquaredLevel = 200;

/// The ratings grow in whole steps, not with the level, so they have no preview.
bool isPreviewed(std::string_view name) {
    return name != "crit" && name != "dodge" && name != "tenacity" && name != "speed" && name != "mpRecover";
}

}

// The price is the square of the level to be reached, times 200. A piece at level 9 pays 10 * 10 *
// 200 = 20000 for its next level, and with beyond = 1 the level after that costs 11 * 11 * 200 =
// 24200.
int EquipStrengPanel::getGoldCost(int beyond) const {
    const int next = piece_->lv + 1 + beyond;
    return next * next * kGoldPerSquaredLevel;
}

EquipStrengPanel::EquipStrengPanel(Ref<EquipModel> piece)
    : EquipFramePanel({._blackQuad = true}), piece_(std::move(piece)) {}

// Without a piece only the frame is built. The buttons are left out too, so the handlers that read
// piece_, box_ and cost_ have nothing to start them.
void EquipStrengPanel::init() {
    addFrame("zbqh");
    if (!piece_) {
        logWarning("The strengthening was opened without a piece");
        return;
    }
    box_ = addChild(make<EquipBoxCon>(piece_), kBoxAt);
    addImage("equipPropBg", kSheetAt, {.isRePivot = true});
    addPreview();

    addButton("btn_blue_111_45", kOneAt, [this] { onStrengthenOne(); },
              {.border = "btn_border_133_62", .caption = "qianghua"});
    addButton("btn_blue_111_45", kMaxAt, [this] { onStrengthenMax(); },
              {.border = "btn_border_133_62", .caption = "zdqh"});
    addLabel("消耗", kCostText, {.size = 22, .hAlign = HAlign::Right, .stroke = true});
    addImage("smallIcon_69001", kGoldAt, {.isRePivot = true});
    cost_ =
        addText(getGoldCost(), kCostValue, {.size = 22, .color = kCostColour, .hAlign = HAlign::Left, .stroke = true});
    cost_->setName("strengthenCost");
}

// Replaces the whole sprite, old rows included, so it can be called again after each level gained.
void EquipStrengPanel::addPreview() {
    if (preview_) {
        preview_->release();
        preview_->removeFromParent();
    }
    preview_ = addSprite({0, kRowsY});
    preview_->setName("strengthenPreview");
    int row = 0;
    for (const auto& entry : piece_->property) {
        const auto prop = propFromName(entry.name);
        // A skipped property takes no row: the counter goes up only for those shown, which leaves
        // no gaps. The third one shown lies at 100 in the sprite, which is 630 on the panel.
        if (!prop || !isPreviewed(entry.name)) continue;
        const double y = kRowPitch * row++;
        const auto label = Language::getTextFromId(entry.name);
        const double now = piece_->props[*prop];
        preview_->addImage("equipPropRow", {320, y}, {.isRePivot = true});
        preview_->addText(label, shifted(kNowLabel, y), {.size = 20, .hAlign = HAlign::Left, .stroke = true});
        preview_->addText(wholeText(now), shifted(kNowValue, y), {.size = 20, .hAlign = HAlign::Right, .stroke = true});
        preview_->addImage("equipArrow", kArrowAt + Point{0, y}, {.isRePivot = true});
        preview_->addText(label, shifted(kNextLabel, y), {.size = 20, .hAlign = HAlign::Left, .stroke = true});
        // The gain is reckoned from the base value in the property entry, not from the current
        // value in props.
        preview_->addText(nextLevelText(now, entry.value, piece_->fmLv), shifted(kNextValue, y),
                          {.size = 20, .color = 0xA8F07A, .hAlign = HAlign::Right, .stroke = true});
    }
}

// With now 500, base 200 and fmLv 20, the gain is 200 * 0.1 * 1.2 = 24, and the text is made from
// 524. Regrouping the factors can change the last bits of the double, and with them possibly the
// whole number shown.
std::string EquipStrengPanel::nextLevelText(double now, double base, int fmLv) {
    // In the order the rule is written: the tenth first, then the enchant's factor.
    return wholeText(now + base * kGainPerLevel * (1 + fmLv / 100.0));
}

void EquipStrengPanel::onStrengthenOne() {
    totalCost_ = getGoldCost();
    onStrengthen(1);
}

// Adds up the price of each level from the piece's next one to the player's. A piece at 3 with the
// player at 5 pays 3200 + 5000 = 8200 for two levels. When the piece is already there or beyond,
// the total and the count are 0, and checkStrengthen() refuses.
void EquipStrengPanel::onStrengthenMax() {
    const int levels = GameConfig::instance().role.expData.lv - piece_->lv;
    totalCost_ = 0;
    for (int beyond = 0; beyond < levels; ++beyond) totalCost_ += getGoldCost(beyond);
    onStrengthen(levels > 0 ? levels : 0);
}

// Shows the tip itself when it refuses, so call it only in answer to a tap.
bool EquipStrengPanel::checkStrengthen() const {
    if (piece_->lv < GameConfig::instance().role.expData.lv) return true;
    TipInfoPopup::addTip(errorId::EquipAtRoleLevel);
    return false;
}

// totalCost_ must already match count, since the gold is checked against it while only the count
// is sent. The level is checked first, so a refusal there skips the gold check. The guide is
// raised whether or not a request went out.
void EquipStrengPanel::onStrengthen(int count) {
    if (checkStrengthen() && DataLibrary::instance().checkItemEnough(itemId::Gold, totalCost_, DataCheck())) {
        send(VeyraRpcTypes::ER_Type_Strengthen, {{"eid", piece_->globalId}, {"ct", count}},
             [this](const Value& result) { strengthenCallback(result); });
    }
    NewbeeManager::raise();
}

void EquipStrengPanel::strengthenCallback(const Value& result) {
    if (!result.truthy()) return;
    QMGame::gameSound().playSE("se_equipStreng");
    box_->update();
    cost_->setText(getGoldCost());
    addPreview();
    // An effect still running from the previous level is taken off first, so there is at most one.
    if (effect_) {
        effect_->release();
        effect_->removeFromParent();
    }
    effect_ = addChild(make<QMParticle>("equipLvUp"), kBoxAt);
    effect_->setTouchable(false);
    // The timer ends only the effect it was started for. If a second level comes 0.4 s after the
    // first, the first timer finds another effect in effect_ and returns, and the new one keeps
    // its full 0.7 s.
    delayCall(kEffectSeconds, [this, effect = WeakRef<QMParticle>(effect_)] {
        const auto running = effect.lock();
        if (!running || running != effect_) return;
        effect_->release();
        effect_->removeFromParent();
        effect_ = nullptr;
    });
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

// Emptying effect_ also disarms a timer still waiting, since its effect no longer matches the
// field.
void EquipStrengPanel::onRelease() {
    detachStrip();
    if (const auto box = std::exchange(box_, nullptr)) box->release();
    if (const auto effect = std::exchange(effect_, nullptr)) effect->removeFromParent();
    preview_ = nullptr;
    EquipFramePanel::onRelease();
}

}
