/*
 * Builds a reward row from its entry, in the order background, rewards, title, progress and
 * button, and turns claimed items into the text of a dialog.
 */
#include "screens/activity/AwardView.h"

#include <fmt/core.h>

#include "config/GameData.h"
#include "screens/common/GeneralTip.h"
#include "screens/common/RowIcons.h"
#include "ui/Controls.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr double kIconStep = 93;
constexpr Rect kProgress{370, 27, 150, 30};
/// The tip's top right corner, from the pressed reward.
constexpr Point kTipFromIcon{135, -230};

}

void AwardView::init() {
    // The entry's layout is null by default and is read here unchecked, so a list must set it
    // before its rows are built.
    const auto& layout = *config.layout;
    pushImage(layout.background)->setScaleX(layout.backgroundScaleX);
    const auto& rewards = config.rewards;
    for (int place = 0; place < kMostRewards; ++place) {
        if (place >= std::ssize(rewards)) {
            // Unused places still push their layers, so the texts and the button keep their depth
            // however many rewards there are. With two rewards, places 2 and 3 are filled this
            // way.
            pushEmptyLayers(kIconLayers);
            continue;
        }
        const auto& reward = rewards[place];
        // The reward and the tip are captured by value because the press comes after this loop has
        // ended.
        const auto showTip = [reward, tip = config.tip](Point icon) {
            auto& shown = tip ? *tip : GeneralTip::instance();
            shown.showViewTip(TipText::ofReward(reward), icon + kTipFromIcon, TipSide::Left);
        };
        addIcon(*this, reward, layout.firstIcon + Point{kIconStep * place, 0}, {.onPress = showTip});
    }
    pushText(config.title, layout.title, layout.titleStyle);
    pushText(config.progress, kProgress, {.size = 21});

    const auto button =
        setViewBtn("awardClaim", config.button, layout.button, config.onClaim,
                   {.border = layout.buttonBorder, .caption = config.caption, .clickState = config.pressDarkens});
    button.setAlpha(config.buttonAlpha);
}

void announceRewards(const ItemAmounts& rewards) {
    std::vector<std::pair<std::string, long long>> entries;
    for (const auto& reward : rewards) {
        entries.emplace_back(GameData::getItemConfig(reward.id)["name"].toText(), reward.count);
    }
    Popup_Expand::inform(Language::rewardNotice("outReceive", entries));
}

}
