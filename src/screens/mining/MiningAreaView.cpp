/*
 * Draws one mine's cell and holds back the tap on a free mine until its doors have opened. init
 * picks one of four looks: no mine, locked, held or free. endEffect passes the tap on a held mine
 * to the list at once, while a free one goes through playOpenDoor, startExploring and exploreStep,
 * whose last step dispatches the click. The flag opening_ and the touch lock span that whole run,
 * so a second tap cannot start it twice.
 */
#include "screens/mining/MiningAreaView.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "config/Language.h"
#include "config/SysOption.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "net/ServerTime.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr Point kCentre{125, 85};
constexpr Size kBox{220, 150};
constexpr double kRadius = 15;
constexpr double kDoorSeconds = 1;
constexpr double kStepSeconds = 0.02;
// At 0.02 seconds a step, 100 steps make the search last two seconds.
constexpr int kExploreSteps = 100;
constexpr double kIconScale = 0.7;

constexpr Point kSummonerAt{-62, -18};
constexpr Rect kGainedText{-105, 30, 210, 34};
constexpr Point kProductAt{38, 47};
constexpr Rect kVigourText{-96, -66, 140, 30};
constexpr Rect kNeedText{-100, 18, 200, 40};

/// A box given about the cell's centre.
constexpr Rect centred(const Rect& box) {
    return {box.x + kCentre.x, box.y + kCentre.y, box.width, box.height};
}

}

// Counts whole minutes only and rounds the yield down: an output of 100 for a period of 60
// minutes, held for 3700 seconds, gives 61 minutes and 100 * 61 / 60 = 101. The product is taken
// in long long, since output times minutes can outgrow an int. A period of zero or less yields
// nothing, which also keeps the division valid.
int MiningAreaView::accumulated(const MiningAreaData& mine, double serverTime) {
    const int period = mine.getTimeDelay();
    if (period <= 0) return 0;
    const auto minutes = static_cast<long long>((std::trunc(serverTime) - mine.holdTime) / 60);
    return static_cast<int>(static_cast<long long>(mine.getOutput()) * minutes / period);
}

// Puts the picture on the current top layer, at an offset from the cell's centre. The result is
// empty when there is no picture, so whoever keeps it must test it before use.
Ref<QMImage> MiningAreaView::addImageHere(std::string_view name, Point offset, const ImageOptions& options) {
    auto image = QMutils::getIMG(name, options);
    if (!image) return image;
    image->setPosition(pos() + kCentre + offset);
    return addToLayer(image);
}

void MiningAreaView::init() {
    // The box is the cell's touch area, under everything else.
    const auto box = pushToLayer(addQuad({0, 0, kBox.width, kBox.height}, 0x000000),
                                 kCentre - Point{kBox.width / 2, kBox.height / 2});
    box->setName("mineCell");
    // Each look adds the same five layers above the box, with empty ones where it has nothing to
    // draw, so that cells of different looks stay aligned layer by layer. A new element must keep
    // that count in all four branches.
    if (!config) {
        pushEmptyLayers(5);
    } else if (!config->lvEnough()) {
        addLocked();
    } else if (config->occupation) {
        addHeld();
    } else {
        addFree();
    }
    // The list shows its rows as they were when it last copied them, so the first cell keeps the animations moving.
    if (index() == 0) repeatCall(kStepSeconds, 0, [this] { dispatchRefreshEvent(); });
}

void MiningAreaView::addLocked() {
    pushEmptyLayers();
    addImageHere("miningdoor_0", {}, {.isRePivot = true});
    addImageHere("miningkuang_0", {}, {.isRePivot = true});
    pushEmptyLayers(2);
    pushText(fmt::format("{}{}", config->needLv, Language::getTextFromId("openNeed")), centred(kNeedText),
             {.size = 30});
    pushEmptyLayers();
}

void MiningAreaView::addHeld() {
    pushEmptyLayers();
    addImageHere(fmt::format("miningDi_{}", config->minintType), {}, {.isRePivot = true});
    addImageHere("miningkuang_1", {}, {.isRePivot = true});

    pushEmptyLayers();
    if (const auto& summoner = config->defInfo.summoner) {
        auto icon = summonerIcon(*summoner);
        icon->setScale(kIconScale);
        icon->setPosition(pos() + kCentre + kSummonerAt);
        addToLayer(icon);
    }
    pushEmptyLayers();
    addImageHere(fmt::format("smallIcon_{}", config->getProduct()), kProductAt,
                 {.isRePivot = true, .scale = kIconScale});

    const int gained = accumulated(*config, ServerTime::instance().serverTime());
    pushText(fmt::format(" {}      {}", Language::getTextFromId("累计获得"), gained), centred(kGainedText),
             {.size = 22});
    pushEmptyLayers();
}

void MiningAreaView::addFree() {
    pushEmptyLayers();
    doorLeft_ = addImageHere("mining_door_l", {}, {});
    // The left door ends at the centre line: with a width of 80 it covers x from 45 to 125 in the
    // cell. It keeps its left edge when scaled, so it folds away outwards.
    if (doorLeft_) doorLeft_->setPosition(pos() + kCentre - Point{doorLeft_->width(), doorLeft_->height() / 2});
    doorRight_ = addImageHere("mining_door_r", {}, {});
    if (doorRight_) {
        // The pivot moves to the right edge, and the position with it, so that the door covers 125
        // to 205 for the same width and shrinks to the right, mirroring the left one.
        doorRight_->setPivot({doorRight_->width(), 0});
        doorRight_->setPosition(pos() + kCentre + Point{doorRight_->width(), -doorRight_->height() / 2});
    }
    addImageHere("miningkuang_0", {}, {.isRePivot = true});
    pushEmptyLayers(2);
    const auto& vigour = SysOption::sys("miningVigor", 0);
    pushText(fmt::format("{}: {}", Language::getTextFromId("活力"), vigour.toText()), centred(kVigourText),
             {.size = 30, .hAlign = HAlign::Left});
    explore_ = pushImage("miningExplore", kCentre, {.isRePivot = true});
}

// An empty or locked cell, or one whose doors are already moving, swallows the tap without a
// click.
bool MiningAreaView::endEffect(const RowTouch&) {
    if (!config || !config->lvEnough() || opening_) return true;
    if (config->occupation) {
        dispatchClickEvent();
        return true;
    }
    const auto& shared = StaticLibrary::instance();
    const auto summoners = GameConfig::instance().role.summonerList.size();
    // With every summoner on defence nobody is left to attack, so the tap is refused before the
    // doors move.
    if (shared.MiningAreaPanel_DefenseSumId.size() >= summoners) {
        PromptPop::instance().showPromptPop(Language::getTextFromId("没有足够的召唤师"));
        return true;
    }
    playOpenDoor();
    return true;
}

void MiningAreaView::playOpenDoor() {
    opening_ = true;
    effectLock_ = lockTouch("Mining_effect");
    if (doorRight_) tween(doorRight_, kDoorSeconds).to(prop::scaleX, 0);
    // The left door's tween starts the search when it ends; without that door nothing would, so
    // the search begins at once.
    if (!doorLeft_) return startExploring();
    tween(doorLeft_, kDoorSeconds).to(prop::scaleX, 0).onComplete(this, [this] { startExploring(); });
}

void MiningAreaView::startExploring() {
    exploring_ = repeatCall(kStepSeconds, kExploreSteps, [this] { exploreStep(); });
}

void MiningAreaView::exploreStep() {
    // One step turns the glass by 0.02 of a circle, so 50 steps make a round of radius 15 and the
    // full search makes two.
    angle_ += 2 * std::numbers::pi * kStepSeconds;
    const Point centre = pos() + kCentre;
    if (explore_) explore_->setPosition(centre + Point{kRadius * std::cos(angle_), kRadius * std::sin(angle_)});
    if (++steps_ < kExploreSteps) return;
    // The timer, the lock and the flag are all released before the click goes out, because its
    // handler can lead to another panel.
    exploring_.cancel();
    effectLock_.unlock();
    opening_ = false;
    dispatchClickEvent();
}

}
