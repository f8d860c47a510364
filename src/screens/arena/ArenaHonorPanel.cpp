/*
 * Builds the honor grid and carries its taps to the server or into a fight. honorMedals() joins
 * the "medal" table with the states in DataLibrary's pvpInfo, and the panel hands the result to
 * the list, whose cells draw themselves from it. A tapped cell sends its medal through the list's
 * chooser, and the panel answers by asking for the unlock or by opening the formation panel. The
 * id of the medal being fought for waits in StaticLibrary until onShowComplete() reads and clears
 * it.
 */
#include "screens/arena/ArenaHonorPanel.h"

#include <algorithm>

#include "config/GameData.h"
#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/arena/ArenaFrame.h"
#include "screens/battle/FightManager.h"
#include "screens/formation/ArenaFormPanels.h"
#include "support/Log.h"
#include "support/Text.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

using arenaFrame::kBackAt;
using arenaFrame::kFrameAt;
using arenaFrame::kTitleAt;
constexpr Point kListAt{0, 206};
// Four cells of 145 from x = 30 end at 610, inside the list's width of 640.
constexpr ListLayout kListLayout{.size = {640, 545}, .item = {145, 145}};
// Also the size of the step in which honorMedals() reveals medals, so a change here alters which
// medals are listed, not just how they are laid out.
constexpr int kColumns = 4;
constexpr Point kFirstCell{30, 10};

// The centre of the picture inside its cell; the touch area and the effect of a won medal are
// placed from it too.
constexpr Point kPictureAt{72, 60};
constexpr double kPictureScale = 0.6;
constexpr Rect kLabelBox{0, 112, 145, 30};
constexpr Size kTouchArea{100, 100};
constexpr std::uint32_t kGreyed = 0x777777;
constexpr double kEffectBelowTop = 30;

constexpr double kHold = 1;
constexpr double kFadeOut = 1;
constexpr double kFadeIn = 0.5;
constexpr double kRedrawEvery = 0.02;

}

// Walks the table once and gives each listed medal its state: the server's entry comes first, and
// without one the parent decides. With medals 1 to 4 won, the walk goes on to 5 to 8; with medal 3
// still Fightable it stops after the fourth.
std::vector<HonorModel> honorMedals() {
    const auto& states = DataLibrary::instance().pvpInfo.medal;
    // Null means that the server holds no entry for the medal, which is not the same as an entry
    // saying Locked.
    const auto stateOf = [&](const std::string& id) -> const PvpModel::Medal* {
        const auto found = states.find(id);
        return found == states.end() ? nullptr : &found->second;
    };
    std::vector<HonorModel> medals;
    bool rowWon = true;
    for (const auto& row : GameData::getItems("medal")) {
        // True before the first cell of each row. rowWon starts as true, so the first row is
        // listed whatever its states are.
        if (medals.size() % kColumns == 0) {
            if (!rowWon) break;
            rowWon = true;
        }
        HonorModel medal(row);
        const auto& parent = medal.parentId;
        if (const auto* state = stateOf(medal.id)) {
            // The server's value is the medal's state; one that names no state leaves the medal locked.
            const int value = static_cast<int>(*state);
            // The check relies on Fightable and Locked being the lowest and highest real states. A
            // value of 7 or -1 is logged and becomes Locked, so no cell gets a state outside the
            // enum.
            const bool known = value >= static_cast<int>(HonorModel::Active::Fightable) &&
                               value <= static_cast<int>(HonorModel::Active::Locked);
            if (!known) logWarning("The medal {} has the unknown state {}", medal.id, value);
            medal.active = known ? static_cast<HonorModel::Active>(value) : HonorModel::Active::Locked;
        } else if (parent.empty()) {
            // A medal without a parent has nothing to wait for, so it can be unlocked from the
            // start.
            medal.active = HonorModel::Active::Unlockable;
        } else {
            // Looks the parent up in the server's states, not in the medals gathered so far, so
            // the parent's place in the table doesn't matter.
            const auto* parentState = stateOf(parent);
            medal.active = parentState && *parentState == PvpModel::Medal::Won ? HonorModel::Active::Unlockable
                                                                               : HonorModel::Active::Locked;
        }
        rowWon = rowWon && medal.active == HonorModel::Active::Won;
        medals.push_back(std::move(medal));
    }
    return medals;
}

Point ArenaHonorView::initPos() const {
    return gridPos(kColumns, kFirstCell, kListLayout.item);
}

// The order of the pushes is the order of the cell's layers. Each state pushes the same sequence,
// with an empty layer or an empty text where it has nothing to show.
void ArenaHonorView::init() {
    const bool won = config.active == HonorModel::Active::Won;
    const auto box = pushImage("arena_honor_box", kPictureAt, {.isRePivot = true});
    // Only Locked is greyed; an Unlockable medal keeps its full colour under the same lock, which
    // tells the two apart.
    if (config.active == HonorModel::Active::Locked) box->setColor(kGreyed);
    pushImage("pvpHonor_blackBg", kPictureAt, {.isRePivot = true});
    const auto boss = GameData::getItemConfig(config.bossId);
    // A won medal's picture stands where its boss did, at the same scale.
    pushImage(won ? std::string("medalBg") : HeroModel(config.bossId).icon(), kPictureAt,
              {.isRePivot = true, .scale = kPictureScale});
    const bool lockShown =
        config.active == HonorModel::Active::Locked || config.active == HonorModel::Active::Unlockable;
    // The cast gives both arms of the conditional the type void.
    lockShown ? static_cast<void>(pushImage("arena_honor_lock", kPictureAt, {.isRePivot = true})) : pushEmptyLayers();

    name_ = pushText(won ? Value(config.roleProp.name) : boss["name"], kLabelBox, {.size = 20, .color = 0xFFE2A0});
    // Shares the name's box, so only one of the two texts may be visible at a time; it starts at
    // alpha 0 and flash() swaps them.
    call_ = pushLabel(config.active == HonorModel::Active::Fightable ? "tf_clickChallenge" : "", kLabelBox,
                      {.size = 20, .color = 0xFFFFFF});
    call_->setAlpha(0);

    // An invisible square centred on the picture takes the taps: its corner is at 72 - 50 = 22 and
    // 60 - 50 = 10 in the cell.
    const auto area = pushToLayer(addQuad({0, 0, kTouchArea.width, kTouchArea.height}, 0x000000, 0),
                                  {kPictureAt.x - kTouchArea.width / 2, kPictureAt.y - kTouchArea.height / 2});
    area->setName("honor" + config.id);
    registIcon("touch", area, {.onTap = [this] { onTouch(); }});

    if (config.active == HonorModel::Active::Fightable) delayCall(kHold, [this] { flash(true); });
    // The grid shows copies of the cells, so the first one keeps them up to date while labels fade.
    if (index() == 0) repeatCall(kRedrawEvery, 0, [this] { dispatchRefreshEvent(); });
}

// Fades one text out, then the other in, holds it and calls itself with the opposite direction.
// One pass takes 1 + 0.5 + 1 = 2.5 seconds, so the name returns every 5 seconds. Only Fightable
// cells start this loop.
void ArenaHonorView::flash(bool toCall) {
    const auto& leaving = toCall ? name_ : call_;
    const auto& coming = toCall ? call_ : name_;
    tween(leaving, kFadeOut).to(prop::alpha, 0).onComplete(this, [this, coming, toCall] {
        tween(coming, kFadeIn).to(prop::alpha, 1).onComplete(this, [this, toCall] {
            delayCall(kHold, [this, toCall] { flash(!toCall); });
        });
    });
}

void ArenaHonorView::onTouch() {
    const auto chooser = parentChooser();
    if (!chooser) return;
    switch (config.active) {
        case HonorModel::Active::Unlockable: {
            const auto& cost = config.cost;
            const auto item = cost[0].toText();
            const double count = cost[1].toNumber();
            // The words "type" and "count" in the text are placeholders for the item's name and
            // the price.
            auto question = replaceAll(Language::getTextFromId("tf_openHonor"), "type",
                                       GameData::getItemConfig(item)["name"].toText());
            question = replaceAll(question, "count", Value(count).toText());
            // The price is checked on confirmation, not when the question opens. The chooser is
            // fetched again because the answer comes later, when the cell may no longer have one.
            Popup_Expand::ask(question, this, [this, item, count] {
                if (!DataLibrary::instance().checkItemEnough(item, count, DataCheck())) return;
                if (const auto list = parentChooser()) list->dispatchEvent(HONOR_UNLOCK, {.medal = config});
            });
            break;
        }
        case HonorModel::Active::Fightable: chooser->dispatchEvent(HONOR_FIGHT, {.medal = config}); break;
        // The lock alone doesn't tell what opens it: the tap names the boss, as its cell does, of the medal before.
        case HonorModel::Active::Locked: {
            const auto& parent = GameData::getItemConfig(config.parentId);
            const auto boss = GameData::getItemConfig(parent["bossId"])["name"].toText();
            PromptPop::instance().showPromptPop(
                replaceAll(Language::getTextFromId("先击败$boss才能开启此勋章"), "$boss", boss));
            break;
        }
        // A won medal needs no answer to a tap, and honorMedals() leaves none Unset.
        case HonorModel::Active::Won:
        case HonorModel::Active::Unset: break;
    }
}

void ArenaHonorPanel::init() {
    addImage("arena_info_bg", kFrameAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true});
    addImage("tf_title_pvpHonor", kTitleAt, {.isRePivot = true})->setTouchable(false);
    list_ = addChild(make<ScrollList<ArenaHonorView>>(kListLayout), kListAt);
    list_->chooser().addEventListener(ArenaHonorView::HONOR_UNLOCK, this, &ArenaHonorPanel::unLock);
    list_->chooser().addEventListener(ArenaHonorView::HONOR_FIGHT, this, &ArenaHonorPanel::fightHandler);
    initdata();
}

// list_ is null until init() has run, hence the check. Both listeners added there are removed
// here, before the base class releases the panel.
void ArenaHonorPanel::onRelease() {
    if (list_) {
        list_->chooser().removeEventListener(ArenaHonorView::HONOR_UNLOCK, this);
        list_->chooser().removeEventListener(ArenaHonorView::HONOR_FIGHT, this);
    }
    ActivePanel::onRelease();
}

void ArenaHonorPanel::initdata() {
    list_->setConfigs(honorMedals());
}

// Changes no state itself: the grid is built anew from pvpInfo, which must hold the new state by
// the time the answer is handled. A falsy answer leaves the grid as it is.
void ArenaHonorPanel::unLock(const HonorEvent& event) {
    send(VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor, {{"mid", event.medal.id}}, [this](const Value& result) {
        if (result.truthy()) initdata();
    });
}

void ArenaHonorPanel::fightHandler(const HonorEvent& event) {
    // Copied, because the callback below runs after this event is gone.
    const auto mid = event.medal.id;
    openPanelWith(PanelRemark::PVP_FIGHT_FORM_PANEL, ArenaFightFormPanel::Parameters([mid] {
                      if (const auto arena = WorldDispatcher::get(WorldName::Pvp)) {
                          arena->tempShowPanel = PanelRemark::PVP_HONOR_PANEL;
                      }
                      // Set before the fight starts, so that onShowComplete() can find the medal
                      // afterwards.
                      StaticLibrary::instance().ArenaHonorPanel_FightHonorId = mid;
                      FightManager::getInstance().pvpMedalStart({{"mid", mid}});
                  }));
}

/// Back from a won fight, the medal just won shines once.
void ArenaHonorPanel::onShowComplete() {
    ActivePanel::onShowComplete();
    auto& fought = StaticLibrary::instance().ArenaHonorPanel_FightHonorId;
    // Kept in a local because the iterator found below points into it.
    const auto medals = list_->configs();
    // Both conditions are needed: after a lost fight the id still matches, but the medal isn't Won
    // and nothing shines.
    const auto won = std::ranges::find_if(
        medals, [&](const HonorModel& medal) { return medal.id == fought && medal.active == HonorModel::Active::Won; });
    // Cleared after the search, which reads it by reference, and before the early return, so that
    // a lost fight's id doesn't linger until a later show.
    fought.clear();
    if (won == medals.end()) return;
    const auto index = static_cast<int>(won - medals.begin());
    // Repeats the grid's own arithmetic. Index 5 is column 1 of row 1: x = 30 + 145 + 72 = 247 and
    // y = 10 + 145 + 30 = 185.
    const Point cell = kFirstCell + Point{index % kColumns * kListLayout.item.width + kPictureAt.x,
                                          index / kColumns * kListLayout.item.height + kEffectBelowTop};
    // Among the cells, so that it moves with them when the list is scrolled.
    const auto clip = list_->chooser().addClip("xunzhangxiaoguo", cell, {.fps = 24, .isRePivot = true});
    // Lets taps reach the cell under the effect.
    clip->setTouchable(false);
    // The callback holds a plain pointer, so the clip doesn't own itself through it.
    clip->playOnce({this, [shown = clip.get()] { shown->removeFromParent(true); }});
}

}
