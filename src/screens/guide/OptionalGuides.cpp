/*
 * Plays the waiting guides one at a time and hands battles the guides bound to them. startNewbee
 * fills the lists, judgeData picks a guide that is due, playNewbee leads to its world and panel,
 * and checkWorld holds the steps back until both are on show. playStep then works through
 * stepList_, and once that is empty it frees curData_ and asks judgeData for the next guide. While
 * curData_ is set no other guide can start. Battle guides bypass this path: requestFight describes
 * one, and responseFight reports it after a win.
 */
#include "screens/guide/OptionalGuides.h"

#include <algorithm>

#include "config/GameData.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/battle/FightWorld.h"
#include "screens/guide/GuidePlaces.h"
#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/list/ScrollContainer.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {
constexpr int kStepGuide = 1;
constexpr int kBattleGuide = 2;
constexpr int kAwardGuide = 3;
constexpr std::string_view kLevelCondition = "LV_";
constexpr std::string_view kStageCondition = "FB_";
constexpr std::string_view kThirdSkillGuide = "530005";

/// A name that is none of the guides' three worlds means the current one, or home while there is none to stay in.
Ref<ActiveWorld> pickWorld(std::string_view name) {
    if (auto world = guideWorld(name)) return world;
    return name.empty() ? worldToStayIn() : QMGame::gameStage().curWorld();
}

void report(std::string_view guideId) {
    sendCommand(VeyraRpcTypes::UR_Type_Weak_Newbee, {{"sid", guideId}});
}
}

void OptionalGuides::init() {
    NewBeeRebuild::instance().attach(refOf(this));
}

void OptionalGuides::startNewbee() {
    initData();
    newbeeGuide_ = make<NewbeeGuide>();
    // Most logins meet no guide that talks, so the box asks for its plate's atlas only when one does.
    dialogue_ = make<NewbeeDialogue>(NewbeeDialogue::Plate::OnDemand);
    // The lists and the overlay have to exist by now, because a due guide whose panel is on show
    // already starts its steps within this call.
    judgeData();
    setWorld(WorldName::Build, {});
    setRoleSkill();
}

void OptionalGuides::setRoleSkill() {
    // The guide that teaches the third summoner skill opens its slot for good.
    if (NewBeeRebuild::instance().completes.has(kThirdSkillGuide)) GameConfig::instance().role.skill3Switch = true;
}

void OptionalGuides::initData() {
    // The waiting lists are rebuilt from nothing, so a second run lists no guide twice. fightData_
    // is keyed by condition instead, and a later row with the same condition replaces the earlier
    // one.
    lvList_.clear();
    fbList_.clear();
    const auto& completes = NewBeeRebuild::instance().completes;
    for (const auto& row : GameData::getItems("newbeeWeak")) {
        const GuideData guide(row["id"].toText());
        // Battle guides are taken before the record of finished guides is looked at, so a finished
        // one stays available.
        if (guide.type == kBattleGuide) fightData_.insert_or_assign(guide.condition, guide);
        if (guide.type != kStepGuide && guide.type != kAwardGuide) continue;
        // While the record is null no waiting guide is listed, rather than all of them.
        if (completes.isNull() || completes.has(guide.id)) continue;
        if (guide.condition.starts_with(kLevelCondition)) lvList_.push_back(guide);
        if (guide.condition.starts_with(kStageCondition)) fbList_.push_back(guide);
    }
}

void OptionalGuides::judgeData() {
    if (curData_) return;
    const auto* due = judgeDataByLV();
    if (!due) due = judgeDataByFB();
    // due points into lvList_ or fbList_, and a skipped guide is erased from them before
    // playNewbee returns, so a copy is passed.
    if (due) playNewbee(GuideData(*due));
}

const GuideData* OptionalGuides::judgeDataByLV() const {
    const int level = GameConfig::instance().role.expData.lv;
    for (const auto& guide : lvList_) {
        // A condition of "LV_12" is cut to "12" and holds from level 12 upwards.
        if (parseNumber(guide.condition.substr(kLevelCondition.size())) <= level) return &guide;
    }
    return nullptr;
}

const GuideData* OptionalGuides::judgeDataByFB() const {
    const auto& won = DataLibrary::instance().pveInfo.eventIdData;
    for (const auto& guide : fbList_) {
        if (won.contains(guide.condition.substr(kStageCondition.size()))) return &guide;
    }
    return nullptr;
}

void OptionalGuides::playNewbee(const GuideData& guide) {
    if (curData_) return;
    curData_ = guide;
    NewBeeRebuild::instance().onPlay = true;
    // The report goes out as the guide starts, so it does not depend on the steps being finished
    // or skipped.
    report(guide.id);
    if (judgeSkip(guide)) {
        // With no steps left, playStep treats the guide as over: it leaves the lists and the next
        // one is looked for.
        stepList_.clear();
        return playStep();
    }
    stepList_.assign(guide.stepID.begin(), guide.stepID.end());
    // The listener must be there before setWorld, which raises this very event at once when the
    // world and panel are on show already.
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, this, &OptionalGuides::checkWorld);
    setWorld(guide.world, guide.panel);
}

// An award guide is skipped when the hero named by its fragment's "comp" entry is already owned.
// Without a fragment for the camp, or without such an entry, the guide plays.
bool OptionalGuides::judgeSkip(const GuideData& guide) const {
    if (guide.type != kAwardGuide) return false;
    const auto fragment = guide.awardFor(GameConfig::instance().role.camp);
    if (fragment.empty()) return false;
    const auto hero = GameData::getItemConfig(Value(fragment))["comp"].toText();
    return !hero.empty() && DataHelper::getHeroByShortId(hero) != nullptr;
}

void OptionalGuides::checkWorld() {
    if (!curData_) return;
    const auto world = pickWorld(curData_->world);
    // The event also comes for other panels, so the listener stays until the right one shows. A
    // guide without a panel accepts any panel of its world.
    const bool there = world && world == QMGame::gameStage().curWorld() &&
                       (curData_->panel.empty() || world->currentPanelName() == curData_->panel);
    if (there) stepComplete();
}

void OptionalGuides::playStep() {
    if (stepList_.empty()) {
        if (curData_) {
            const auto id = curData_->id;
            // The condition of a finished guide still holds, so judgeData would take it up again
            // if it stayed listed.
            std::erase_if(lvList_, [&id](const GuideData& guide) { return guide.id == id; });
            std::erase_if(fbList_, [&id](const GuideData& guide) { return guide.id == id; });
        }
        // This has to come before judgeData, which returns at once while a guide is current.
        curData_.reset();
        NewBeeRebuild::instance().onPlay = false;
        // The plate's atlas is held only while a guide talks.
        if (dialogue_) dialogue_->letGo();
        return judgeData();
    }
    const std::string id = stepList_.front();
    stepList_.pop_front();
    switch (familyOf(id)) {
        case StepFamily::Dialogue: showDialouge(id); break;
        case StepFamily::Overlay: showArrow(id); break;
        // An id of neither family is passed over, and the next step is tried.
        default: playStep(); break;
    }
}

void OptionalGuides::showDialouge(const std::string& dialogueId) {
    if (!dialogue_) dialogue_ = make<NewbeeDialogue>(NewbeeDialogue::Plate::OnDemand);
    dialogue_->whenComplete(Callback<>(this, [this] { playStep(); }));
    dialogue_->startDialogue(dialogueId);
}

void OptionalGuides::showArrow(std::string_view stepId) {
    auto& engine = NewBeeRebuild::instance();
    engine.removeEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, this);
    engine.removeEventListener(NewBeeRebuild::NEWBEE_STEP_TIGGER, this);
    // The first event merely takes the shade away, while the second also moves on to the next
    // step.
    engine.addEventListener(NewBeeRebuild::NEWBEE_STEP_TIGGER, this, &OptionalGuides::waitStepComplete);
    engine.addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, this, &OptionalGuides::stepComplete);
    // The listeners come first because a jump step can raise its completion inside this call.
    newbeeGuide_->playStep(stepId);
    ScrollContainer::setCanTouch(false);
}

void OptionalGuides::stepComplete() {
    // The listener goes before playStep runs, as removing it afterwards would take away the one
    // that the next step has just added.
    NewBeeRebuild::instance().removeEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, this);
    // A step can complete without its button having been released, so the shade and the scroll
    // lock are cleared here too.
    waitStepComplete();
    playStep();
}

void OptionalGuides::waitStepComplete() {
    newbeeGuide_->hide();
    NewBeeRebuild::instance().removeEventListener(NewBeeRebuild::NEWBEE_STEP_TIGGER, this);
    ScrollContainer::setCanTouch(true);
    if (dialogue_) dialogue_->hide();
}

bool OptionalGuides::judgeFight(std::string_view fightId) const {
    return fightData_.contains(fightId);
}

std::optional<RequestData> OptionalGuides::requestFight(std::string_view fightId) {
    if (!judgeFight(fightId)) return std::nullopt;
    const auto found = fightData_.find(fightId);
    RequestData data;
    data.guideId = found->second.id;
    data.roleId = found->second.roleId;
    data.fightSource = found->second.fightSource;
    // The id is captured by value, since the callback runs after this call has returned.
    data.callBack = Callback<int>(this, [this, id = found->second.id](int win) { responseFight(id, win); });
    return data;
}

void OptionalGuides::responseFight(const std::string& guideId, int win) {
    // The guide is cleared after a defeat as well, but only a win is reported.
    if (auto* fight = dynamic_cast<FightWorld*>(QMGame::gameStage().curWorld().get())) fight->clearGuide();
    if (win > 0) report(guideId);
}

void OptionalGuides::release() {
    if (newbeeGuide_) newbeeGuide_->hide();
    if (dialogue_) dialogue_->hide();
}

void OptionalGuides::setWorld(std::string_view worldName, std::string_view panel) {
    const auto world = pickWorld(worldName);
    if (!world) return;
    if (world != QMGame::gameStage().curWorld()) {
        world->tempShowPanel = panel;
        QMGame::gameStage().setWorld(world);
    } else if (!panel.empty() && panel != world->currentPanelName()) {
        world->setActivePanel(panel);
    } else {
        // Nothing changes on screen in this case, so whoever waits for the panel is told here.
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    }
}

}
