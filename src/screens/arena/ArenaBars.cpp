/*
 * Draws the top and bottom bars of the arena world and fills them from the role's figures in
 * GameConfig. A common base settles how a bar comes and goes: if the one-shot flag for its name is
 * set it slides over its edge, otherwise its visibility is switched at once. The figures are
 * written when init() ends, when the role's properties change and when the world reloads the bar.
 * Since a change may arrive before init() has made the text fields, each bar tests for them before
 * writing.
 */
#include "screens/arena/ArenaBars.h"

#include <fmt/core.h>

#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "screens/hub/BuildWorld.h"
#include "screens/hub/ForestagePanel.h"
#include "screens/hub/PvpWorld.h"
#include "support/Log.h"

namespace veyra {
namespace {

constexpr double kSlideSeconds = 0.8;

constexpr double kHeadRestY = -10;
constexpr Point kBackAt{52, 58};
constexpr double kCounterLine = 56;
constexpr Point kCoinsEnd{262, kCounterLine};
constexpr Point kDiamondsEnd{430, kCounterLine};
constexpr Point kGoldEnd{606, kCounterLine};
constexpr Point kChallengesLabel{282, 112};
constexpr Rect kChallengesBox{348, 96, 70, 32};
constexpr Point kRulesAt{566, 88};
constexpr int kTight = 2;

// The bottom bar's pieces are placed down from here, 810: the labels stand at 810 + 26 = 836.
constexpr double kBottomTop = 960 - 150;
constexpr Point kDanLabel{107, kBottomTop + 26};
constexpr Point kCurrentLabel{320, kBottomTop + 26};
constexpr Point kNextLabel{533, kBottomTop + 26};
constexpr Point kDanAt{58, kBottomTop + 95};
/// Two lines, the word above the figures, so that neither shrinks.
constexpr Rect kScoreBox{96, kBottomTop + 62, 114, 66};
/// The gold line and the diamond line of both rewards.
constexpr double kAwardLines[] = {kBottomTop + 74, kBottomTop + 116};
constexpr double kAwardIcons[] = {262, 475};
// A box starts 24 to the right of its icon's centre. The first ends at 262 + 24 + 120 = 406, short
// of the icon at 475, and the second at 619.
constexpr double kAwardBoxWidth = 120;
// Runs in step with kAwardLines: gold on the upper line, diamonds on the lower.
constexpr std::string_view kAwardKeys[] = {itemId::Gold, itemId::Diamonds};

}

ArenaBar::ArenaBar(std::string_view name, Edge edge, double restY)
    : ActivePanel({.dataEvents = {DataEvent::On_RoleProp_Change}}), edge_(edge), restY_(restY) {
    setName(std::string(name));
    setY(restY);
}

// The base class reloads first; then the figures are taken, to catch up with changes made while
// the bar was away.
void ArenaBar::reload() {
    ActivePanel::reload();
    updateData();
}

// With a height of 140, a top bar leaves to -140 and a bottom bar to 140 below its rest at 0.
double ArenaBar::hiddenY() const {
    return edge_ == Edge::Top ? -height() : height();
}

// The extension time and the tween use the same constant and have to stay equal, so that the slide
// fits its phase exactly.
void ArenaBar::slideTo(double y) {
    animation_extend_time = kSlideSeconds;
    addToExtension([this, y] { tween(this, kSlideSeconds).to(prop::y, y); });
}

void ArenaBar::registeShowAnimation() {
    // A slide still running from the last hide would go on moving the bar, so it is dropped first.
    // The extension time is cleared too, or a plain appearance would inherit 0.8 seconds from an
    // earlier slide.
    QMGame::juggler().removeTweens(this);
    animation_extend_time = 0;
    if (PanelDispatcher::takeWorldNotify(name())) {
        // Starts just past the edge: a top bar resting at -10 with a height of 140 begins at -150
        // and slides down to -10.
        setY(edge_ == Edge::Top ? restY_ - height() : height());
        setVisible(true);
        return slideTo(restY_);
    }
    // A slide out leaves the bar at its hidden place, so a plain appearance has to put it back.
    setY(restY_);
    // The face-off hides the bars; one that is on its way to it keeps them as they are.
    const auto& world = QMGame::gameStage().curWorld();
    if (!world) return setVisible(true);
    // The top bar looks at the panel now open and the bottom bar at the one coming next. If that
    // is the face-off, the visibility is left untouched, whichever way it stood.
    const auto& facing = edge_ == Edge::Top ? world->currentPanelName() : world->nextPanelName();
    if (facing != PanelRemark::PVP_READY_PANEL) setVisible(true);
}

void ArenaBar::registeHideAnimation() {
    QMGame::juggler().removeTweens(this);
    animation_extend_time = 0;
    // Taking the flag uses it up, so the next hide is plain unless the flag is set again. A bar
    // that slides out stays visible and is merely moved away.
    if (PanelDispatcher::takeWorldNotify(name())) return slideTo(hiddenY());
    setVisible(false);
}

ArenaHeadPanel::ArenaHeadPanel() : ArenaBar(PanelRemark::PVP_HEAD_PANEL, Edge::Top, kHeadRestY) {}

void ArenaHeadPanel::init() {
    addImage("pvpHead");
    // The point is the right end of the number, so longer figures grow to the left and stay clear
    // of what follows.
    const auto addNumber = [this](Point end, std::string type) {
        auto number =
            addGlyphs("", end, {.type = std::move(type), .size = 0.9, .algin = GlyphAlign::Right, .spacingX = kTight});
        number->setTouchable(false);
        return number;
    };
    coins_ = addNumber(kCoinsEnd, "font_violet");
    diamonds_ = addNumber(kDiamondsEnd, "font_blue");
    gold_ = addNumber(kGoldEnd, "font_yellow");
    addImage("arena_match_times_tf", kChallengesLabel, {.isRePivot = true});
    challenges_ = addText("", kChallengesBox, {.size = 26, .stroke = true});
    addButton("btn_hero_back", kBackAt, [this] { backToBuild(); }, {.enlarged = true});
    addGameButton("pvpRanking", kRulesAt, [] { openPanel(PanelRemark::PVP_RULE_PANEL); });
    onRolePropChange();
}

void ArenaHeadPanel::onRolePropChange() {
    // init() makes the four fields in one run, so the first stands for them all.
    if (!coins_) return;
    const auto& role = GameConfig::instance().role;
    coins_->setText(role.pvpCoin.ct);
    diamonds_->setText(role.credit.ct);
    gold_->setText(role.gold.ct);
    challenges_->setText(role.pvpChallenge.ct);
}

// Sets the arena's doors closing and the home world's doors opening before it switches worlds.
// Either world may be absent, and then its doors are skipped.
void ArenaHeadPanel::backToBuild() {
    if (const auto arena = PvpWorld::instance())
        arena->forestage().setAnimation(ForestagePanel::P_Animation_Open_ToClose);
    if (const auto home = BuildWorld::instance())
        home->forestage().setAnimation(ForestagePanel::P_Animation_OpenFromClose);
    QMGame::gameStage().setWorld(WorldName::Build);
}

// Rests at 0 because its pieces are already drawn down at kBottomTop.
ArenaBottomPanel::ArenaBottomPanel() : ArenaBar(PanelRemark::PVP_BOTTOM_PANEL, Edge::Bottom, 0) {}

/// It has nothing to tap, so touches go through it to the panel below.
void ArenaBottomPanel::init() {
    setTouchable(false);
    addImage("arenaBottom", {0, kBottomTop});
    addImage("arena_dan_tf", kDanLabel, {.isRePivot = true});
    addImage("arena_curAwd_tf", kCurrentLabel, {.isRePivot = true});
    addImage("arena_nextAwd_tf", kNextLabel, {.isRePivot = true});
    danLayer_ = addSprite();
    score_ = addText("", kScoreBox, {.size = 22});

    // Fills awards_ as current gold, current diamonds, next gold, next diamonds, at 0 to 3.
    // updateAwards() writes by the same running index, so both loops must keep this order.
    std::size_t index = 0;
    for (const double icon : kAwardIcons) {
        for (std::size_t line = 0; line < 2; ++line) {
            const Point at{icon, kAwardLines[line]};
            addImage(fmt::format("smallIcon_{}", kAwardKeys[line]), at, {.isRePivot = true});
            awards_[index++] =
                addText("", {icon + 24, at.y - 16, kAwardBoxWidth, 32}, {.size = 24, .hAlign = HAlign::Left});
        }
    }
    onRolePropChange();
}

void ArenaBottomPanel::onRolePropChange() {
    if (!score_) return;
    const double score = GameConfig::instance().role.pvpScore.ct;
    const auto tier = DataHelper::getRoleDan(score);
    // Without a tier the bar keeps its earlier texts and badge.
    if (!tier.isObject()) {
        logWarning("no arena tier for the score {}", score);
        return;
    }
    // A score of 120 in a tier that ends at 300 adds "(120/300)" to the label.
    score_->setText(Language::getTextFromId("积分") +
                    fmt::format("({}/{})", Value(score).toText(), tier["maxGrade"].toText()));
    updatePvpDan(tier);
    updateAwards(tier);
}

void ArenaBottomPanel::updatePvpDan(const Value& tier) {
    // The old badge is removed first, or badges would pile up at the same spot with each change.
    danLayer_->removeChildren();
    danLayer_->addImage("arena_dan_" + tier["lv"].toText(), kDanAt, {.isRePivot = true});
}

/// The next tier is the one that the end of this one falls in: the last tier is its own next.
void ArenaBottomPanel::updateAwards(const Value& tier) {
    const auto next = DataHelper::getRoleDan(tier["maxGrade"].toNumber());
    std::size_t index = 0;
    for (const auto* row : {&tier, &next}) {
        for (const auto key : kAwardKeys) awards_[index++]->setText(Value((*row)["award"][key].toNumber()).toText());
    }
}

}
