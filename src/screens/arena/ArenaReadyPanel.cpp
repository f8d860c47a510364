#include "screens/arena/ArenaReadyPanel.h"

#include "model/ColorData.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "screens/battle/FightManager.h"
#include "screens/hub/PvpWorld.h"
#include "support/Log.h"

namespace veyra {
namespace {

constexpr double kFirstWait = 1.5;
constexpr double kStepSeconds = 1.5;
constexpr int kCountFrom = 5;
constexpr double kCountScale = 5;
constexpr double kCountAlpha = 0.2;

// The player's half is the left one, the opponent's the right. Each summoner's name runs along the far edge of the
// other half, so that the two faces and the two names cross the screen from corner to corner.
struct HalfLayout {
    std::string_view background;
    Point backgroundAt;
    Point summonerAt;
    Point plateAt;
    Rect roleName;
    Rect summonerName;
    HAlign summonerAlign;
};

constexpr HalfLayout kMine{"arena_battle_left", {0, 0},      {160, 300}, {160, 600}, {20, 538, 280, 38},
                           {340, 40, 280, 46},  HAlign::Left};
constexpr HalfLayout kTheirs{"arena_battle_right", {320, 0},           {480, 640},   {480, 900},
                             {340, 838, 280, 38},  {20, 874, 280, 46}, HAlign::Right};
constexpr Size kPlateText{190, 36};

}

int ArenaReadyPanel::getRoleRare(const std::vector<FightReadyModel::Wave>& formations) {
    for (const auto& wave : formations) {
        for (const auto& seat : wave) {
            if (seat) return seat->rareData.rare;
        }
    }
    return 0;
}

void ArenaReadyPanel::init() {
    const auto& match = *DataLibrary::instance().pvpInfo.readyInfo;
    ready_ = match.isReady;
    addImage("arena_battle_bg");
    if (!ready_) {
        logWarning("the face-off has no pending match");
        return;
    }
    for (const auto* layout : {&kMine, &kTheirs}) {
        auto& background = layout == &kMine ? leftBackground_ : rightBackground_;
        background = addSprite();
        background->addImage(layout->background, layout->backgroundAt);
    }
    left_ = addHalf(match.roleInfo.atk, match.atkModels, true);
    right_ = addHalf(match.roleInfo.def, match.defModels, false);
    versus_ = addButton("arena_battle_vs", kDesignCenter, [] {});
    versus_->setTouchable(false);
}

Ref<QMSprite> ArenaReadyPanel::addHalf(const ItemRole& role, const std::vector<FightReadyModel::Wave>& formations,
                                       bool mine) {
    const auto& layout = mine ? kMine : kTheirs;
    auto half = addSprite();

    const SummonerModel summoner(role.sid);
    if (!summoner.texiao.empty()) {
        half->addImage(summoner.texiao, layout.summonerAt, {.centered = true, .isFlip = !mine});
    }
    half->addText(role.name, layout.roleName, {.size = 28, .stroke = true});
    half->addImage("arena_battle_tfBg", layout.plateAt, {.centered = true});
    const auto tier = DataHelper::getRoleDan(std::atof(role.score.c_str()));
    half->addText(tier["name"],
                  {layout.plateAt.x - kPlateText.width / 2, layout.plateAt.y - kPlateText.height / 2, kPlateText.width,
                   kPlateText.height},
                  {.size = 26, .color = 0xFFE2A0, .stroke = true});
    half->addText(summoner.name, layout.summonerName,
                  {.size = 36,
                   .color = ColorData::getRareColor(getRoleRare(formations)),
                   .hAlign = layout.summonerAlign,
                   .stroke = true});
    return half;
}

void ArenaReadyPanel::registeAnimation() {
    if (!ready_) return;
    addToLeft(leftBackground_);
    addToLeft(left_);
    addToRight(rightBackground_);
    addToRight(right_);
    smallToBig(versus_);
}

// Without a match the face-off only passes on to the hub, and leaves the bars as they are.
void ArenaReadyPanel::showNotify() {
    ActivePanel::showNotify();
    if (const auto arena = PvpWorld::instance(); arena && ready_) arena->hideEffect();
}

void ArenaReadyPanel::hideNotify() {
    ActivePanel::hideNotify();
    if (const auto arena = PvpWorld::instance(); arena && ready_) arena->hideEffect();
}

void ArenaReadyPanel::onShowComplete() {
    ActivePanel::onShowComplete();
    // Without a match there is nothing to fight.
    if (!ready_) return openPanel(PanelRemark::PVP_ROLE_CHOOSE_PANEL, {.reference = false, .clear = true});
    delayCall(kFirstWait, [this] { countDownHandler(kCountFrom); });
}

// A refused fight leaves nothing to face: back to the hub, whose bars come back with it.
void ArenaReadyPanel::leaveRefused() {
    ready_ = false;
    openPanel(PanelRemark::PVP_ROLE_CHOOSE_PANEL, {.reference = false, .clear = true});
    if (const auto arena = PvpWorld::instance()) arena->showEffect();
}

void ArenaReadyPanel::countDownHandler(int step) {
    if (step < 1) return FightManager::instance().pvpStart({this, [this] { leaveRefused(); }});
    QMGame::gameSound().playSE("se_daojishi");
    const auto number = addImage("arena_battle_" + std::to_string(step), kDesignCenter, {.centered = true});
    number->setTouchable(false);
    number->setScale(kCountScale);
    tween(number, kStepSeconds)
        .to(prop::scale, 1)
        .to(prop::alpha, kCountAlpha)
        .transition(Transition::EaseInOut)
        .onComplete(this, [this, shown = number.get(), step] {
            shown->removeFromParent(true);
            countDownHandler(step - 1);
        });
}

}
