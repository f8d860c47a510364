/*
 * Takes a battle from its start command to its result screen. Each kind of fight describes itself
 * in a Fight, above all by its end handler; start() sends the command and enter() turns the
 * accepted reply into the shared format, puts the battle world on the stage and waits for its end.
 * The end handler then usually sends an end command through report(), and only an accepted one
 * leads to showResult(). Replays and the tutorial already have their data and go straight to
 * enter(). The last mining attack is kept as shared state, which showResult() reads for every
 * kind.
 */
#include "screens/battle/FightManager.h"

#include <utility>

#include "model/StaticLibrary.h"
#include "model/arena/VideoInfo.h"
#include "model/fight/FightDemoData.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/battle/FightWorld.h"
#include "screens/result/FightWin.h"
#include "support/Log.h"
#include "ui/core/QMGameStage.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

// How long the victory sign stands before the guide is told or the end is reported.
constexpr double kDemoVictorySeconds = 2;

using Kind = FightResult::Kind;

// Only a win of -1 is a defeat; 1 and 0 both show as a victory. The ore id comes from the last
// mining attack whatever the kind, so it means something only for Kind::Mining.
void showResult(int win, const Value& awards, Kind kind) {
    const FightResult result{kind, win != -1, readItemAmounts(awards), FightManager::getInstance().minFormData().oreId};
    openPanelWith(PanelRemark::FIGHT_RESULTS_PANEL, result, {.reference = false});
}

/// Sends an end command. If it is refused there is no result to show, and the player leaves for the named world or
/// else for the previous one.
void report(FightWorld& world, Command command, Value parameters, ResultHandler onAccepted,
            std::string_view refusedTo = {}) {
    // The reply comes later, and refusedTo is captured as a view, so it must point at text that
    // outlives the call, as a WorldName constant does.
    sendCommand(command, std::move(parameters), &world, [=, onAccepted = std::move(onAccepted)](const Value& result) {
        if (result.truthy()) return onAccepted(result);
        auto& stage = QMGame::gameStage();
        refusedTo.empty() ? stage.setWorld(stage.prevWorld()) : stage.setWorld(refusedTo);
    });
}

// Campaign, college and arsenal fights all end with this command; fightType never reaches the
// server and only selects the kind of result shown.
void stageEnd(FightWorld& world, int win, Kind fightType) {
    report(world, VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", win}},
           [=](const Value& result) { showResult(win, result["awd"], fightType); });
}

void pvpEnd(FightWorld& world, const FightEvent& end) {
    report(world, VeyraRpcTypes::BR_Type_Pvp_FightEnd, {{"win", end.win}}, [win = end.win](const Value& result) {
        if (const auto arena = WorldDispatcher::get(WorldName::Pvp)) {
            arena->tempShowPanel = PanelRemark::PVP_ROLE_CHOOSE_PANEL;
        }
        // The arena's panel is noted before the result opens, so it is already set when the player
        // leaves the result. A reply without a video leaves VideoInfo as it was.
        showResult(win, result["awd"], Kind::Pvp);
        if (result["video"].truthy()) VideoInfo::instance().update(result["video"]);
    });
}

// The reply is only checked for acceptance: its content is not read, and the result shows no
// awards.
void pvpMedalEnd(FightWorld& world, const FightEvent& end) {
    report(world, VeyraRpcTypes::BR_Type_Pvp_Honor_End, {{"win", end.win}},
           [win = end.win](const Value&) { showResult(win, Value::object(), Kind::Pvp); });
}

/// The first touch that ends after a replay leads to the arena, and the replay listens for touches no longer.
void videoEnd(FightWorld& world, const FightEvent&) {
    world.addEventListener(kTouch, &world, [&world](const TouchEvent& touch) {
        if (!touch.ended()) return;
        // Taking the listener off ends it, so what it holds is taken first.
        FightWorld& ended = world;
        ended.removeEventListener(kTouch, &ended);
        QMGame::gameStage().setWorld(WorldName::Pvp);
    });
}

}

FightManager& FightManager::getInstance() {
    return singleton<FightManager>();
}

void FightManager::pveStart(std::string_view pveId, std::string_view helper) {
    // "12_1" gives "12". Without a "_", find() returns npos and the whole id is kept. The guide
    // and LastFightEventId get this short form, while the server gets the full pveId with its
    // level.
    const std::string eventId(pveId.substr(0, pveId.find('_')));
    StaticLibrary::instance().LastFightEventId = eventId;
    const auto guide = NewBeeRebuild::instance().requestFight(eventId);
    const auto onEnd = [](FightWorld& world, const FightEvent& end) {
        // The guide is told once, and the battle world holds its end function no longer.
        if (const auto respond = std::exchange(world.fightResponse, {})) respond(end.win);
        // The end is reported whether or not a guide was told, unlike in fightDemo(), where a
        // guide's response takes the place of the report.
        stageEnd(world, end.win, Kind::Pve);
    };
    start(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", pveId}, {"helper", helper}},
          {.guide = guide, .onEnd = onEnd});
}

void FightManager::pveEnd(int win) {
    // The stage may show another world by now, or none; the cast then gives null, and the end is
    // logged and not sent.
    auto* world = dynamic_cast<FightWorld*>(QMGame::gameStage().curWorld().get());
    if (!world) return logWarning("A stage's end of {} came with no battle to report it from", win);
    stageEnd(*world, win, Kind::Pve);
}

void FightManager::collegeStart(std::string_view collegeId, std::string_view helper) {
    dungeonStart(collegeId, helper, Kind::College);
}

void FightManager::arsenalStart(std::string_view pveId, std::string_view helper) {
    dungeonStart(pveId, helper, Kind::Arsenal);
}

void FightManager::dungeonStart(std::string_view eventId, std::string_view helper, Kind fightType) {
    // No guide is asked: only campaign stages and the tutorial are guided. A guide that waits on an arsenal fight all
    // the same hears its end first, as it would a campaign stage's.
    const auto onEnd = [fightType](FightWorld& world, const FightEvent& end) {
        if (fightType == Kind::Arsenal) {
            if (const auto respond = std::exchange(world.fightResponse, {})) respond(end.win);
        }
        stageEnd(world, end.win, fightType);
    };
    // The same start command as for a campaign stage, but the id is sent uncut and
    // LastFightEventId stays as it was.
    start(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", eventId}, {"helper", helper}}, {.onEnd = onEnd});
}

void FightManager::pvpStart(Callback<> onRefused) {
    start(VeyraRpcTypes::BR_Type_Pvp_FightStart, Value::object(),
          {.type = FightType::FIGHTTYPE_PVP, .isAuto = true, .onEnd = pvpEnd, .onRefused = std::move(onRefused)});
    // Both are raised as soon as start() returns, without regard to the server's answer, so they
    // do not mean that the match was accepted.
    NewbeeManager::raise();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

void FightManager::pvpMedalStart(Value parameters) {
    start(VeyraRpcTypes::BR_Type_Pvp_Honor_Fight, std::move(parameters),
          {.type = FightType::FIGHTTYPE_PVP_MEDAL, .onEnd = pvpMedalEnd});
}

void FightManager::miningStart(std::string pveId, std::string miningId, std::string roleId, Value heros) {
    // The values follow the order of MiningAttack's fields, not that of the parameters: heros
    // comes before roleId.
    minFormData_ = {std::move(pveId), std::move(miningId), std::move(heros), std::move(roleId)};
    // The end handler carries the seats and the rival's sid itself, so its report does not read
    // minFormData_ when the battle ends.
    const Value hero = minFormData_.hero;
    const Value sid = minFormData_.sid;
    const auto onEnd = [hero, sid](FightWorld& world, const FightEvent& end) {
        const Value outcome{{"win", end.win}, {"defState", end.defState}, {"hero", hero}, {"sid", sid}};
        const auto onAccepted = [win = end.win](const Value&) { showResult(win, Value::object(), Kind::Mining); };
        // A refused mining report leads to the city, where the other kinds return to the previous
        // world.
        report(world, VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND, outcome, onAccepted, WorldName::City);
    };
    const Value attack{{"pid", minFormData_.pid}, {"oreId", minFormData_.oreId}, {"hero", hero}, {"sid", sid}};
    start(VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart, attack,
          {.type = FightType::FIGHTTYPE_PVP, .isAuto = true, .onEnd = onEnd});
}

void FightManager::testStrengthStart(std::string_view pid) {
    // The reply is played as a replay, so its end sends no command and opens no result. A refusal
    // does nothing.
    sendCommand(VeyraRpcTypes::BR_Type_Pvp_Test_Fight, {{"pid", pid}}, this, [this](const Value& data) {
        if (data.truthy()) playVideo(data);
    });
}

void FightManager::playVideo(const Value& data) {
    enter(data, {.type = FightType::FIGHTTYPE_PVP, .isAuto = true, .onEnd = videoEnd});
}

void FightManager::fightDemo(std::string_view type, std::string_view fightEvent) {
    if (type != Fight_Demo_Type_NewBee) return logWarning("No demo battle of the kind \"{}\" is built", type);
    const auto guide = NewbeeManager::instance().requestFight(fightEvent);
    // The tutorial shows a victory, and tells its guide of one, whatever has happened.
    const auto onEnd = [](FightWorld& world, const FightEvent& end) {
        // The sign is added straight to the world, not through showResult(), since nothing has
        // been reported yet.
        world.addChild(make<FightWin>());
        // With a guide, the guide alone decides what follows. Without one, pveEnd() gets the
        // battle's real outcome: after a win of -1 a guide would hear 1, but the server is sent
        // -1. pveEnd() looks up the current world again, as it may have changed during the delay.
        world.delayCall(kDemoVictorySeconds, [&world, win = end.win] {
            if (const auto respond = std::exchange(world.fightResponse, {})) return respond(1);
            getInstance().pveEnd(win);
        });
    };
    enter(FightDemoData::testNewBee(fightEvent, guide ? guide->roleId : ""), {.guide = guide, .onEnd = onEnd});
}

void FightManager::start(Command command, Value parameters, const Fight& fight) {
    // The Fight is captured by copy, because the caller's temporary is gone when the reply
    // arrives.
    sendCommand(command, std::move(parameters), this,
                [this, fight](const Value& data) { data.truthy() ? enter(data, fight) : fight.onRefused(); });
}

void FightManager::enter(const Value& data, const Fight& fight) {
    // The world is handed only the guide, so the format is put in the shared StaticLibrary before
    // the world is made.
    StaticLibrary::instance().FightManager_Format = make<FightFormat>(data, fight.type, fight.isAuto);
    const auto world = FightWorld::instance(fight.guide);
    // The listener holds a plain pointer: a Ref stored among the world's own listeners would keep
    // the world alive through itself.
    world->addEventListener(FightWorld::FIGHT_END, world,
                            [world = world.get(), onEnd = fight.onEnd](const FightEvent& end) {
                                // The handler lets go of the world before it reports, so a battle reports its end once.
                                // Taking it off ends this listener, so what it holds is taken first.
                                FightWorld& ended = *world;
                                const auto finish = onEnd;
                                ended.removeEventListener(FightWorld::FIGHT_END, &ended);
                                finish(ended, end);
                            });
    // The world is shown only once the listener is on, so no end can come before somebody hears
    // it.
    QMGame::gameStage().setWorld(world);
}

}
