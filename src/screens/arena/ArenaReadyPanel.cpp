#include "screens/arena/ArenaReadyPanel.h"

#include "config/Language.h"
#include "model/ColorData.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/role/SummonerModel.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/arena/ArenaSides.h"
#include "screens/battle/FightManager.h"
#include "screens/common/Icons.h"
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

// The badge layout reads from top to bottom: the player's badge and heroes, the versus sign, the rival's heroes and
// badge, and the two requests at the foot.
constexpr Point kMyBadge{40, 110};
constexpr Point kTheirBadge{600, 740};
constexpr double kMyRowY = 320;
constexpr double kTheirRowY = 640;
constexpr Point kRematchAt{200, 880};
constexpr Point kChangeAt{440, 880};

/// A summoner's badge: the summoner's icon, the role's name, level and tier. The rival's is mirrored, its icon on
/// the right and its lines set against it.
class ArenaRoleInfoSprite : public QMSprite {
public:
    ArenaRoleInfoSprite(ItemRole role, bool mirrored) : role_(std::move(role)), mirrored_(mirrored) {}

private:
    static constexpr double kIconSize = 110;
    static constexpr double kGap = 16;
    static constexpr double kLineWidth = 300;
    static constexpr double kLinePitch = 36;

    void init() override {
        QMSprite::init();
        const SummonerModel summoner(role_.sid);
        const double iconX = mirrored_ ? -kIconSize / 2 : kIconSize / 2;
        addChild(summonerIcon(summoner), {iconX, kIconSize / 2});
        const double textX = mirrored_ ? -kIconSize - kGap - kLineWidth : kIconSize + kGap;
        const auto align = mirrored_ ? HAlign::Right : HAlign::Left;
        const std::string lines[] = {
            role_.name,
            Language::withColon("等级", std::to_string(arenaSides::levelOf(Value(role_.exp)))),
            arenaSides::tierNameOf(Value(role_.score)),
        };
        double y = 0;
        for (const auto& line : lines) {
            const bool name = &line == &lines[0];
            addText(line, {textX, y, kLineWidth, kLinePitch - 4},
                    {.size = name ? 27.0 : 23.0, .color = name ? 0xFFFFFFu : 0xFFE2A0u, .hAlign = align});
            y += kLinePitch;
        }
    }

    ItemRole role_;
    bool mirrored_;
};

/// A side's heroes in a row, in the order of their formations' seats, centred in the side's half. A row too long for
/// the half keeps to the side's outer edge and reaches into the other half.
class HeroIconView : public QMSprite {
public:
    HeroIconView(const std::vector<FightReadyModel::Wave>& formations, bool mirrored) : mirrored_(mirrored) {
        for (const auto& wave : formations) {
            for (const auto& seat : wave) {
                if (seat && heroes_.size() < FightReadyModel::kSeats) heroes_.push_back(seat);
            }
        }
    }

    static constexpr double kPitch = 100;
    /// How far the outermost icon's centre keeps from the screen's edge when a long row leaves its half.
    static constexpr double kEdge = 56;

private:
    void init() override {
        QMSprite::init();
        const double span = kPitch * (static_cast<double>(heroes_.size()) - 1);
        const double halfCentre = kDesignSize.width / 4 * (mirrored_ ? 3 : 1);
        const double first = mirrored_ ? std::min(halfCentre + span / 2, kDesignSize.width - kEdge) - span
                                       : std::max(halfCentre - span / 2, kEdge);
        for (std::size_t i = 0; i < heroes_.size(); ++i) {
            addChild(heroIcon(*heroes_[i]), {first + kPitch * static_cast<double>(i), 0});
        }
    }

    std::vector<Ref<FightHeroModel>> heroes_;
    bool mirrored_;
};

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
    if (layout_ == Layout::Badges) {
        addBadges(match);
        versus_ = addButton("arena_battle_vs", kDesignCenter, [] {});
        versus_->setTouchable(false);
        buttons_ = addSprite();
        buttons_->addButton("btn_blue_111_45", kRematchAt, [this] { requestRematch(); },
                            {.border = "btn_border_133_62", .caption = "重新匹配"});
        buttons_->addButton("btn_blue_111_45", kChangeAt, [this] { requestChange(); },
                            {.border = "btn_border_133_62", .caption = "放弃对手"});
        return;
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
        half->addImage(summoner.texiao, layout.summonerAt, {.isRePivot = true, .isFlip = !mine});
    }
    half->addImage("arena_battle_tfBg", layout.plateAt, {.isRePivot = true});
    const auto tier = DataHelper::getRoleDan(std::atof(role.score.c_str()));
    half->addText(tier["name"],
                  {layout.plateAt.x - kPlateText.width / 2, layout.plateAt.y - kPlateText.height / 2, kPlateText.width,
                   kPlateText.height},
                  {.size = 26, .color = 0xFFE2A0});
    half->addText(role.name, layout.roleName, {.size = 28});
    half->addText(
        summoner.name, layout.summonerName,
        {.size = 36, .color = ColorData::getRareColor(getRoleRare(formations)), .hAlign = layout.summonerAlign});
    return half;
}

void ArenaReadyPanel::addBadges(const FightReadyModel& match) {
    // A re-match fills the same halves again, which the panel's show and hide slide.
    if (!left_) left_ = addSprite();
    if (!right_) right_ = addSprite();
    left_->releaseChild();
    right_->releaseChild();
    left_->addChild(make<ArenaRoleInfoSprite>(match.roleInfo.atk, false), kMyBadge);
    left_->addChild(make<HeroIconView>(match.atkModels, false), {0, kMyRowY});
    right_->addChild(make<ArenaRoleInfoSprite>(match.roleInfo.def, true), kTheirBadge);
    right_->addChild(make<HeroIconView>(match.defModels, true), {0, kTheirRowY});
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
    startCountDown();
}

void ArenaReadyPanel::startCountDown() {
    delayCall(kFirstWait, [this, countdown = countdown_] {
        if (countdown == countdown_) countDownHandler(kCountFrom);
    });
}

void ArenaReadyPanel::stopCountDown() {
    ++countdown_;
    if (number_) number_->removeFromParent(true);
    number_ = nullptr;
}

// A new rival for the same challenge road: both sides are drawn again from the new match, and the countdown starts
// over. A refused one leaves the match as it was and counts down again.
void ArenaReadyPanel::requestRematch() {
    stopCountDown();
    send(VeyraRpcTypes::BR_Type_Pvp_FightMatching, {}, [this](const Value& result) {
        const auto& match = *DataLibrary::instance().pvpInfo.readyInfo;
        if (result.truthy() && match.isReady) addBadges(match);
        startCountDown();
    });
}

// Dropping the rival ends the match without a fight, back at the hub.
void ArenaReadyPanel::requestChange() {
    stopCountDown();
    send(VeyraRpcTypes::BR_Type_Pvp_Change, {}, [this](const Value& result) {
        if (!result.truthy()) return startCountDown();
        leaveRefused();
    });
}

// A refused fight leaves nothing to face: back to the hub, whose bars come back with it.
void ArenaReadyPanel::leaveRefused() {
    ready_ = false;
    openPanel(PanelRemark::PVP_ROLE_CHOOSE_PANEL, {.reference = false, .clear = true});
    if (const auto arena = PvpWorld::instance()) arena->showEffect();
}

void ArenaReadyPanel::countDownHandler(int step) {
    if (step < 1) {
        // The requests of the badge layout are over once the fight is asked for.
        if (buttons_) buttons_->setTouchable(false);
        return FightManager::getInstance().pvpStart({this, [this] { leaveRefused(); }});
    }
    QMGame::gameSound().playSE("se_daojishi");
    const auto number = addImage("arena_battle_" + std::to_string(step), kDesignCenter, {.isRePivot = true});
    number->setTouchable(false);
    number->setScale(kCountScale);
    number_ = number;
    tween(number, kStepSeconds)
        .to(prop::scale, 1)
        .to(prop::alpha, kCountAlpha)
        .transition(Transition::EaseInOut)
        .onComplete(this, [this, shown = number.get(), step, countdown = countdown_] {
            if (countdown != countdown_) return;
            shown->removeFromParent(true);
            number_ = nullptr;
            countDownHandler(step - 1);
        });
}

}
