/*
 * Asks the server to enchant one piece and shows the outcome. A tap goes through onEnchant, and
 * the answer arrives in enchantCallback, which plays a clip and then redraws the stones, the box
 * and the stone count. Nothing here writes to piece_, so its fields must hold the new values by
 * the time the answer is handled. When a rank has been filled, the stones fly together and
 * GrowUpPop follows; isPlay turns taps away until then.
 */
#include "screens/equipment/EquipEnchantPanel.h"

#include "model/DataHelper.h"
#include "protocol/ItemId.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/equipment/EquipBoxCon.h"
#include "screens/hero/GrowUpPop.h"
#include "support/Log.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr Point kBoxAt{320, 400};
constexpr Point kHaloAt{320, 585};

constexpr double kSlotLeft = 103.33;
// The last of the six slots stands at 103.33 + 5 * 86.67 = 536.68, which centres the row on x =
// 320.
constexpr double kSlotPitch = 86.67;
constexpr double kSlotY = 683.15;
constexpr Point kClipAt{320, 553.15};

constexpr Point kStoneIconAt{270, 792};
constexpr Rect kStoneCount{292, 776, 80, 32};
constexpr Point kEnchantAt{450, 792};

constexpr double kFlightStartY = 693.15;
constexpr double kRise = 50;
constexpr double kRiseScale = 1.5;
constexpr Point kFlightEnd{320, 480};
constexpr double kLegSeconds = 1;

}

EquipEnchantPanel::EquipEnchantPanel(Ref<EquipModel> piece)
    : EquipFramePanel({.pngs = {"mc_ui_enchant", "mc_enchant_success", "mc_enchant_failure"}, ._blackQuad = true}),
      piece_(std::move(piece)) {}

void EquipEnchantPanel::init() {
    addFrame("zbfm");
    // Without a piece only the frame is drawn, and box_, slots_ and stoneCount_ stay empty.
    if (!piece_) {
        logWarning("The enchanting was opened without a piece");
        return;
    }
    box_ = addChild(make<EquipBoxCon>(piece_), kBoxAt);
    addImage("enchantAltar", kHaloAt, {.isRePivot = true});

    for (int i = 0; i < ENCHANT_MAX; ++i) {
        const auto slot = addSprite({kSlotLeft + kSlotPitch * i, kSlotY});
        slot->setName("enchantSlot");
        slot->addImage("enchantStoneFrame", {}, {.isRePivot = true});
        slots_.push_back(slot);
    }
    // setStone indexes all ENCHANT_MAX slots, so it can run only after the loop has filled slots_.
    setStone(piece_->fmStep);

    enchantBtn_ = addButton("btn_blue_111_45", kEnchantAt, [this] { onEnchant(); },
                            {.border = "btn_border_133_62", .caption = "fumo"});
    addImage("smallIcon_67008", kStoneIconAt, {.isRePivot = true});
    stoneCount_ = addText(DataHelper::getItemCount(itemId::EnchantStones), kStoneCount,
                          {.size = 24, .hAlign = HAlign::Left, .stroke = true});
    stoneCount_->setName("stoneCount");
}

// Lights the first slots and clears the others: step 2 lights slots 0 and 1. A step above six
// lights all six, and one below zero none.
void EquipEnchantPanel::setStone(int step) {
    const int lit = std::clamp(step, 0, ENCHANT_MAX);
    for (int i = 0; i < ENCHANT_MAX; ++i) {
        auto& slot = *slots_[static_cast<std::size_t>(i)];
        // Child 0 is the stone's frame from init and stays. Whatever was added after it, the lit
        // stone and its clip, is taken off from the back.
        while (slot.numChildren() > 1) {
            const auto child = slot.children().back();
            child->release();
            child->removeFromParent();
        }
        if (i >= lit) continue;
        slot.addImage("enchantStone", {}, {.isRePivot = true})->setName("enchantStoneLit");
        slot.addClip("fumoStone", {}, {.fps = 24, .isRePivot = true})->setTouchable(false);
    }
}

void EquipEnchantPanel::onEnchant() {
    if (isPlay) return;
    // No request goes out without a stone in hand. NewbeeManager::raise runs after the request and
    // after the prompt alike, but not for a tap that isPlay turned away.
    if (DataHelper::getItemCount(itemId::EnchantStones) >= 1) {
        send(VeyraRpcTypes::ER_Type_Enchant, {{"eid", piece_->globalId}},
             [this](const Value& result) { enchantCallback(result); });
    } else {
        PromptPop::instance().showPromptPop(Language::getTextFromId("equipEnchantLess"));
    }
    NewbeeManager::raise();
}

void EquipEnchantPanel::openSeal() {
    if (!piece_) return;
    send(VeyraRpcTypes::ER_Type_OpenSeal, {{"eid", piece_->globalId}}, [this](const Value& result) {
        // Redraws only after a truthy answer, whereas enchantCallback redraws after any.
        if (result.truthy()) updataCurrentState();
    });
}

// A truthy answer plays the success clip, but the flight also needs an answer equal to 1 and a
// step back at zero: rank 2, step 0 has just been filled, rank 2, step 3 has not. The failure clip
// needs a numeric zero; other falsy answers play nothing.
void EquipEnchantPanel::enchantCallback(const Value& result) {
    if (result.truthy()) {
        playMCEffect("fumochenggong");
        // Loosely: true and the text "1" count as 1.
        if (result.looselyEquals(Value(1)) && piece_->fmRank > 0 && piece_->fmStep == 0) {
            // Set before the flight starts and cleared by its arrival, two legs of one second
            // later.
            isPlay = true;
            playTweenEffect([this] {
                make<GrowUpPop>()->showPop(GrowUpPop::ENCHANT_SUCCESS, piece_);
                isPlay = false;
            });
        }
    } else if (result.isNumber() && result.toNumber() == 0) {
        playMCEffect("fumoshibai");
    }
    updataCurrentState();
}

void EquipEnchantPanel::playMCEffect(std::string_view clip) {
    const auto effect = addClip(clip, kClipAt, {.fps = 24, .isRePivot = true});
    effect->setName(std::string(clip));
    effect->setTouchable(false);
    // Both clips raise NEWBEE_STEP_COMPLETE this way, so a failed attempt raises it just as a
    // successful one does.
    effect->playOnce({this, [] { NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE); }});
}

void EquipEnchantPanel::playTweenEffect(std::function<void()> onArrival) {
    // Shared by the callbacks of all the stones: the first to arrive sets it and runs onArrival,
    // and the others find it set, so onArrival runs once.
    auto arrived = std::make_shared<bool>(false);
    for (int i = 0; i < ENCHANT_MAX; ++i) {
        const auto stone = addImage("enchantStone", {kSlotLeft + kSlotPitch * i, kFlightStartY}, {.isRePivot = true});
        stone->setName("enchantFlight");
        stone->setTouchable(false);
        // The first leg lifts the stone from 693.15 to 643.15 while it grows to 1.5. Its
        // completion starts the second, which draws every stone to the same point and shrinks it
        // to nothing.
        tween(stone, kLegSeconds)
            .to(prop::y, kFlightStartY - kRise)
            .to(prop::scale, kRiseScale)
            .onComplete(this, [this, stone, arrived, onArrival] {
                tween(stone, kLegSeconds)
                    .to(prop::x, kFlightEnd.x)
                    .to(prop::y, kFlightEnd.y)
                    .to(prop::scale, 0)
                    .onComplete(this, [stone, arrived, onArrival] {
                        // This comes before the check, so that the stones arriving later are
                        // removed too.
                        stone->removeFromParent();
                        if (*arrived) return;
                        *arrived = true;
                        if (onArrival) onArrival();
                    });
            });
    }
}

void EquipEnchantPanel::updataCurrentState() {
    setStone(piece_->fmStep);
    box_->update();
    stoneCount_->setText(DataHelper::getItemCount(itemId::EnchantStones));
}

void EquipEnchantPanel::onRelease() {
    // The hero strip goes on with the next panel, so it leaves before anything of this one is released.
    detachStrip();
    slots_.clear();
    // The field is emptied before the release, so nothing that runs during it finds the button
    // through enchantBtn_.
    if (const auto button = std::exchange(enchantBtn_, nullptr)) button->release();
    if (const auto box = std::exchange(box_, nullptr)) box->release();
    EquipFramePanel::onRelease();
}

}
