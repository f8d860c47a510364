/*
 * Runs the main chain of guides from the last one completed to the end. judgeNewbee() finds the
 * next guide, startGuide() reads its row, and initGuideByType() either begins its steps or leaves
 * it waiting for a battle, a campaign event or the arena. playStep() takes one step off curList_
 * for each event or finished dialogue, and an empty list leads to guideComplete(). That reports to
 * the server, and the reply starts the next guide or releases everything.
 */
#include "screens/guide/MainGuide.h"

#include "model/DataLibrary.h"
#include "net/LocalBackUp.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/battle/FightManager.h"
#include "screens/battle/FightWorld.h"
#include "screens/campaign/PveWorld.h"
#include "screens/guide/GuidePlaces.h"
#include "screens/login/Preloader.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/list/ScrollContainer.h"

namespace veyra {
namespace {
constexpr std::string_view kRootGuide = "470000";
constexpr std::string_view kFightStart = "FIGHT";

void unloadGuideAtlases() {
    for (const auto atlas : Preloader::loadNewbee()) QMGame::assetManager().removeTextureAtlas(atlas);
}

bool hasEntry(std::string_view eventId) {
    for (const auto& [site, events] : DataLibrary::instance().pveInfo.mapdata) {
        if (events.contains(eventId)) return true;
    }
    return false;
}
}

void MainGuide::init() {
    NewbeeManager::instance().attach(refOf(this));
}

void MainGuide::judgeNewbee() {
    auto& manager = NewbeeManager::instance();
    // With nothing completed yet, the root row's `next` gives the first guide; otherwise the
    // completed row gives the one after it.
    const GuideData done(manager.completeId.empty() ? kRootGuide : manager.completeId);
    manager.isNewbee = !done.next.empty();
    if (!manager.isNewbee) {
        // The flag spares later starts the loading of the guide's atlases.
        unloadGuideAtlases();
        release();
        LocalBackUp::setData(backup::GuideComplete, true);
        return;
    }
    // release() empties the displays but keeps the references, so a null check alone would reuse
    // emptied ones.
    if (!newbeeGuide_ || std::exchange(displaysReleased_, false)) {
        newbeeGuide_ = make<NewbeeGuide>();
        dialogue_ = make<NewbeeDialogue>();
        plotDialogue_ = make<SpecialDialogue>();
    }
    startGuide(done.next);
}

void MainGuide::startGuide(std::string_view guideId) {
    guideData_.emplace(guideId);
    NewbeeManager::instance().guideId = guideData_->id.empty() ? std::string(guideId) : guideData_->id;
    initGuideByType();
}

void MainGuide::initGuideByType() {
    auto& manager = NewbeeManager::instance();
    const auto& guide = *guideData_;
    curList_.assign(guide.stepID.begin(), guide.stepID.end());
    // The tag is the whole start text, which NewbeeCardPanel compares with "CARD".
    manager.tag = guide.start;
    const auto [word, eventId] = guide.startParts();
    switch (guide.type) {
        case GuidedBattle:
            manager.fightId = eventId;
            playStep();
            // The first step is played directly. Listening begins before the world changes, so an
            // event raised during that change already counts for the next step.
            listen(NewbeeManager::NEWBEE_START);
            setWorld(guide.world, guide.panel);
            break;
        case WaitForStage:
            customsId_ = eventId;
            // If the event is not on the map yet, customsId_ stays set for a later
            // updateCustoms(), and the player stays where he is or goes home.
            if (!updateCustoms()) setWorld({}, {});
            break;
        // Nothing plays until jjcEnd() finds this flag.
        case Arena: isJJC_ = true; break;
        case AfterBattle: listen(NewbeeManager::PVE_END); break;
        case DemoBattle:
            if (word == kFightStart)
                FightManager::getInstance().fightDemo(FightManager::Fight_Demo_Type_NewBee, eventId);
            break;
        case Plot:
            setWorld(guide.world, guide.panel);
            // One dialogue object serves every plot, so an earlier handler is removed first; left
            // in place, it could complete a guide twice.
            plotDialogue_->removeEventListener(COMPLETE_DIALOGUE, this);
            plotDialogue_->addEventListener(COMPLETE_DIALOGUE, this, [this] {
                plotDialogue_->removeEventListener(COMPLETE_DIALOGUE, this);
                guideComplete();
            });
            plotDialogue_->play(guide);
            break;
        case Steps:
            // Here the world changes before listening begins, so an event raised during the change
            // does not use up a step.
            setWorld(guide.world, guide.panel);
            playStep();
            listen(NewbeeManager::NEWBEE_START);
            break;
        default:
            // A kind that this client does not know holds the chain where it is.
            logWarning("The guide {} is of a type that leads nowhere: {}", guide.id, guide.type);
            break;
    }
}

void MainGuide::listen(EventType<> event) {
    NewbeeManager::instance().addEventListener(event, this, &MainGuide::playStep);
}

void MainGuide::setWorld(std::string_view worldName, std::string_view panel) {
    auto& stage = QMGame::gameStage();
    // Only two empty names mean staying. A panel without a world name gives null from
    // guideWorld(), and nothing happens.
    const auto world = worldName.empty() && panel.empty() ? worldToStayIn() : guideWorld(worldName);
    if (!world) return;
    if (world == stage.curWorld()) {
        if (!panel.empty() && panel != world->currentPanelName()) world->setActivePanel(panel);
        return;
    }
    // The panel is noted before the change, for the world to open when it shows.
    world->tempShowPanel = panel;
    stage.setWorld(world);
}

bool MainGuide::updateCustoms() {
    if (customsId_.empty() || !hasEntry(customsId_)) return false;
    if (const auto pve = PveWorld::instance(); pve && QMGame::gameStage().curWorldNamed(WorldName::Fight)) {
        // During a battle the guide waits in the campaign's queue. Its single key means that
        // repeated calls leave one entry, and playCustoms() checks guideData_ because the chain
        // may be released in the meantime.
        pve->queueDic[PveWorld::plot_guide] = [guide = refOf(this)] { guide->playCustoms(); };
    } else {
        playCustoms();
    }
    return true;
}

void MainGuide::playCustoms() {
    if (!guideData_) return;
    // Clearing the event first makes further updateCustoms() calls return false, so the guide
    // starts once.
    customsId_.clear();
    playStep();
    listen(NewbeeManager::NEWBEE_START);
    setWorld(guideData_->world, guideData_->panel);
    report();
}

void MainGuide::jjcEnd() {
    if (!isJJC_ || !guideData_) return;
    // The flag is cleared at once, so that a later call does not take another step off the list.
    isJJC_ = false;
    playStep();
    listen(NewbeeManager::NEWBEE_START);
    setWorld(guideData_->world, guideData_->panel);
}

void MainGuide::playStep() {
    if (!guideData_) return;
    // An event that finds no step left finishes the guide. With two overlay steps, the start plays
    // the first, one event plays the second, and the next event completes.
    if (curList_.empty()) return guideComplete();
    const std::string id = curList_.front();
    curList_.pop_front();
    if (GuideStepData(id).complete == 1) report();
    switch (familyOf(id)) {
        case StepFamily::Dialogue:
            // The shade of an overlay step before stays under the box, which takes every touch, until the next
            // overlay step replaces it or the guide completes.
            dialogue_->whenComplete(Callback<>(this, [this] { playStep(); }));
            dialogue_->startDialogue(id);
            break;
        case StepFamily::Overlay:
            newbeeGuide_->playStep(id);
            // Lists stay locked through the following steps, until guideComplete() frees them.
            ScrollContainer::setCanTouch(false);
            break;
        // Steps of other families, such as battle steps, are not shown here; the call moves
        // straight on to the next one.
        default: playStep(); break;
    }
}

void MainGuide::guideComplete() {
    auto& manager = NewbeeManager::instance();
    newbeeGuide_->hide();
    dialogue_->hide();
    // Both listeners go before the report is sent. An event raised while the reply is awaited
    // would otherwise find the list empty and complete the guide again.
    manager.removeEventListener(NewbeeManager::NEWBEE_START, this);
    manager.removeEventListener(NewbeeManager::PVE_END, this);
    manager.tag.clear();
    ScrollContainer::setCanTouch(true);
    // Whatever the server answers, the chain goes on; without an answer the resend dialog holds it here.
    report([this](const Value&) {
        // This has to be a copy: startGuide() replaces the row in guideData_, which would destroy
        // a text still being read from it.
        const auto next = guideData_ ? guideData_->next : std::string();
        if (!next.empty()) return startGuide(next);
        auto& manager = NewbeeManager::instance();
        manager.isNewbee = false;
        manager.removeEventListeners();
        unloadGuideAtlases();
        release();
    });
}

void MainGuide::report(ResultHandler onResult) {
    // Without a current guide nothing is sent, and the handler is dropped without being called.
    if (!guideData_) return;
    sendCommand(VeyraRpcTypes::UR_Type_Newbee, {{"sid", guideData_->id}}, this, std::move(onResult));
}

bool MainGuide::judgeFight(std::string_view fightId) const {
    if (!guideData_) return false;
    const auto [word, eventId] = guideData_->startParts();
    // A start of "FIGHT_120" matches the battle "120" and no other.
    return word == kFightStart && eventId == fightId;
}

std::optional<RequestData> MainGuide::requestFight(std::string_view fightId) {
    if (!judgeFight(fightId)) return std::nullopt;
    RequestData data;
    data.guideId = guideData_->id;
    data.roleId = guideData_->roleId;
    data.fightSource = guideData_->fightSource;
    data.callBack = Callback<int>(this, [this](int win) { responseFight(win); });
    return data;
}

void MainGuide::responseFight(int win) {
    // The battle world is told first, since after dismissWorld() it can no longer be reached as
    // the current one.
    if (auto* fight = dynamic_cast<FightWorld*>(QMGame::gameStage().curWorld().get())) fight->clearGuide();
    // The battle world goes, and the next guide's world comes in without a hiding one before it.
    if (QMGame::gameStage().curWorldIs(WorldName::Fight)) QMGame::gameStage().dismissWorld();
    // The map forgets the formation it was left on for this battle, as a result board's way out does: at its next
    // show it would otherwise open it again over the sites that the guide points at.
    if (const auto pve = PveWorld::instance()) pve->tempShowPanel.clear();
    NewbeeManager::instance().fightId.clear();
    // After a loss the guide stays current and judgeFight() still accepts its event, so the same
    // battle can be requested again.
    if (win > 0) guideComplete();
}

void MainGuide::setBuildWorldBg() {
    const auto& world = QMGame::gameStage().curWorld();
    if (world && world->WORLD_NAME == WorldName::Build) world->setBg({QMutils::getIMG("heroMainBg")});
}

void MainGuide::release() {
    guideData_.reset();
    curList_.clear();
    // The chain is over: its displays come down and let their pieces go. A chain begun again builds new ones.
    if (newbeeGuide_) {
        newbeeGuide_->hide();
        newbeeGuide_->releaseChild();
    }
    if (dialogue_) {
        dialogue_->letGo();
        dialogue_->removeEventListeners();
        dialogue_->releaseChild();
    }
    if (plotDialogue_) {
        plotDialogue_->hide();
        plotDialogue_->releaseChild();
    }
    // Tells judgeNewbee() to build new displays, although the references are still set.
    displaysReleased_ = true;
}

}
