#pragma once

#include "screens/mission/MissionView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The player's daily missions and achievements, on two tabs. It follows its own claims, but no other change.
class MissionPanel : public ActivePanel {
public:
    MissionPanel() : ActivePanel({.pngs = {"mission", "mc_rwwc", "MapNavigation"}}) {}

private:
    struct Tab {
        /// Its pictures while it is the current tab, and while it is not.
        std::string_view chosen;
        std::string_view unchosen;
        const std::vector<MissionModel>* missions = nullptr;
        Ref<QMButton> button;
        Ref<QMImage> hint;
    };

    void init() override;
    /// The content grows in and shrinks out alike.
    void registeShowAnimation() override { smallToBig(content_, Transition::EaseInOutBack); }
    void registeHideAnimation() override { smallToBig(content_, Transition::EaseInOutBack); }

    void addTab(std::string_view chosen, std::string_view unchosen, const std::vector<MissionModel>& missions,
                Point position);
    void chooseTab(std::size_t index);
    void setTab();
    void claim(const MissionClaim& claim);

    Ref<QMSprite> content_;
    Ref<ScrollList<MissionView>> list_;
    std::vector<Tab> tabs_;
    std::size_t currentTab_ = 0;
};

}
