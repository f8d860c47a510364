#include "screens/pay/VipHeader.h"

#include "config/Language.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "screens/common/Icons.h"
#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/widget/ProgressClipBar.h"

namespace veyra {
namespace {

constexpr Point kIconAt{0, 4};
constexpr Rect kBar{120, 10, 266, 20};
constexpr Point kScoreTextAt{178, 6};
constexpr Rect kAmount{148, 44, 110, 32};
constexpr Rect kNextLevel{300, 44, 90, 32};
constexpr std::uint32_t kAmountColor = 0xFFE2A0;

std::optional<VipModel> levelBeside(const std::vector<VipModel>& vipList, const VipModel& level, std::ptrdiff_t step) {
    for (std::ptrdiff_t index = 0; index < std::ssize(vipList); ++index) {
        const auto beside = index + step;
        if (vipList[index].id == level.id && beside >= 0 && beside < std::ssize(vipList)) return vipList[beside];
    }
    return std::nullopt;
}

}

std::optional<VipModel> nextVipLevel(const VipModel& level) {
    return nextVipLevel(DataLibrary::instance().vipLevels.vipModelList, level);
}

std::optional<VipModel> nextVipLevel(const std::vector<VipModel>& vipList, const VipModel& level) {
    return levelBeside(vipList, level, 1);
}

std::optional<VipModel> previousVipLevel(const std::vector<VipModel>& vipList, const VipModel& level) {
    return levelBeside(vipList, level, -1);
}

void VipHeader::init() {
    // The level's icon comes first, then its progress and what is left to the next level.
    icon_ = addChild(vipIcon(GameConfig::instance().vip), kIconAt);
    bar_ = addChild(make<ProgressVipClipBar>(kBar.size(), "vipInteStrip"), kBar.origin());
    amount_ = addText("", kAmount, {.size = 24, .color = kAmountColor, .hAlign = HAlign::Left});
    nextLevel_ = addText("", kNextLevel, {.size = 24, .color = kAmountColor, .hAlign = HAlign::Left});
    refresh();
}

void VipHeader::refresh() {
    const auto& levels = DataLibrary::instance().vipLevels;
    const VipModel current = levels.getVipModelFromId(GameConfig::instance().vip.id);
    const auto next = nextVipLevel(current);

    // The new level's icon takes the old one's place.
    const int place = icon_ ? getChildIndex(icon_.get()) : 0;
    if (icon_) icon_->removeFromParent();
    icon_ = addChildAt(vipIcon(GameConfig::instance().vip), std::max(place, 0));
    icon_->setPosition(kIconAt);

    const auto& level = GameConfig::instance().vip;
    bar_->setIndex(level.scoreIndex());
    // The score is the VIP level's own figure, outlined; the amount and the next level are the header's plain text.
    if (scoreText_) scoreText_->removeFromParent();
    scoreText_ = addChild(scoreText(level), kScoreTextAt);

    const double score = toInt32(GameConfig::instance().role.vipScore.ct);
    amount_->setText(next ? toInt32(next->score - score) : 0);
    nextLevel_->setText(Language::getTextFromId("vip") + std::to_string(next ? next->lv : current.lv));
}

}
