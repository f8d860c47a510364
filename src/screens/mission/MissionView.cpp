/*
 * Draws one mission as a card with its icon, texts and reward, and ends it with either a claim
 * button or the progress and a way to the mission's place. Contents are pushed as layers in a
 * fixed order, and whatever a mission lacks is replaced by empty layers, so that a layer's number
 * means the same in every row. The row changes nothing itself: a claim goes out as an event on its
 * chooser, and a tap on the progress goes to goToMission.
 */
#include "screens/mission/MissionView.h"

#include <fmt/core.h>

#include "screens/mission/MissionRoutes.h"
#include "ui/Controls.h"
#include "ui/list/BaseChooser.h"

namespace veyra {
namespace {

constexpr Point kCard{25, 6};
constexpr Point kIcon{88, 71};
constexpr Rect kName{146, 18, 300, 36};
constexpr Rect kInfo{146, 57, 300, 28};
constexpr std::uint32_t kNameColor = 0xFFE2A0;

// The reward's line has two places: the gold's, and the one the diamonds and the experience share.
constexpr double kRewardMiddle = 108;
constexpr double kRewardBaseline = 119;
// Left edges of the icons; a figure starts 35 further on, so the gold's at 181 and the other one
// at 297.
constexpr double kRewardPlaces[] = {146, 262};
constexpr double kRewardIconScale = 0.8;
constexpr double kRewardIconWidth = 35;
constexpr Size kExpCaption{48, 28};

constexpr Point kAction{510, 71};
constexpr Rect kGoCaption{465, 38, 90, 32};
constexpr Rect kProgress{463, 70, 94, 32};
constexpr Rect kGoArea{475, 46, 70, 50};
constexpr std::uint32_t kProgressColor = 0xDA1414;

// Every row has the layers of both endings, and leaves those of the other one empty.
constexpr int kClaimLayers = 3;
// Both counts must follow what the two endings push: a layer more or less in one of them has to be
// matched here.
constexpr int kProgressLayers = 4;

}

void MissionView::init() {
    pushImage("upLevelChooserBgBox", kCard);
    pushImage(config.icon, kIcon, {.isRePivot = true, .scale = 0.9});
    pushImage("itemIconBox_chip_2", kIcon, {.isRePivot = true, .scale = 0.9});
    pushText(config.name, kName, {.size = 30, .color = kNameColor, .hAlign = HAlign::Left});
    pushText(config.info, kInfo, {.size = 30, .hAlign = HAlign::Left});
    addReward();
    // Every state but Claimable shows the progress.
    config.state == RewardState::Claimable ? addClaimButton() : addProgress();
}

void MissionView::addReward() {
    const auto pushIcon = [this](std::string_view id, double left) {
        // Icons are placed by their centre, hence half the width: the left edge 262 becomes 279.5.
        pushImage(fmt::format("smallIcon_{}", id), {left + kRewardIconWidth / 2, kRewardMiddle},
                  {.isRePivot = true, .scale = kRewardIconScale});
    };
    // Only the gold's figure is drawn small; the diamonds' and the experience's stand at their font's size.
    const GlyphStyle blue{.type = "font_blue"};
    const int diamonds = amountOf(config.awd, itemId::Diamonds);
    const int experience = amountOf(config.awd, itemId::Experience);

    // The gold's icon is drawn for every mission; with no gold in the reward only its figure is
    // left out.
    pushIcon(itemId::Gold, kRewardPlaces[0]);
    addAmount(amountOf(config.awd, itemId::Gold), kRewardPlaces[0] + kRewardIconWidth,
              {.type = "font_yellow", .size = 0.8});

    diamonds > 0 ? pushIcon(itemId::Diamonds, kRewardPlaces[1]) : pushEmptyLayers();
    addAmount(diamonds, kRewardPlaces[1] + kRewardIconWidth, blue);

    // The caption ends where the amount begins, as the diamond's icon does.
    const double amountLeft = kRewardPlaces[1] + kRewardIconWidth;
    // Pushed even when empty, to keep its layer. The box runs from 297 - 48 = 249 to 297.
    pushText(
        experience > 0 ? "EXP" : "",
        {amountLeft - kExpCaption.width, kRewardMiddle - kExpCaption.height / 2, kExpCaption.width, kExpCaption.height},
        {.size = 22});
    addAmount(experience, amountLeft, blue);
}

void MissionView::addAmount(int amount, double left, const GlyphStyle& style) {
    // An amount of zero keeps its place with an empty layer instead of showing a 0.
    if (amount <= 0) return pushEmptyLayers();
    pushGlyphs(amount, {left, kRewardBaseline}, style);
}

void MissionView::addClaimButton() {
    const auto claim = [this] {
        parentChooser()->dispatchEvent(REVEIVE_MISSION_AWD, {.taId = config.id, .view = this});
    };
    setViewBtn("missionClaim", "btn1_mission_receive", kAction, claim, {.scale = 1.1});
    // The claim's layers come before those of the progress, so here the empty ones follow the
    // button, and in addProgress they go first.
    pushEmptyLayers(kProgressLayers);
}

void MissionView::addProgress() {
    pushEmptyLayers(kClaimLayers);
    pushLabel("前往", kGoCaption, {.size = 25, .color = kProgressColor, .stroke = true});
    pushText(fmt::format("{} / {}", config.curCount, config.value), kProgress, {.size = 30, .color = kProgressColor});

    // A quad of zero opacity takes the tap for both lines. It spans 46 to 96 in height, across the
    // lower part of the caption and the upper part of the progress.
    const auto area = pushToLayer(addQuad({0, 0, kGoArea.width, kGoArea.height}, 0x000000, 0), kGoArea.origin());
    area->setName("missionGo");
    registIcon("go", area, {.onTap = [this] { goToMission(config.tag); }});
}

}
