#pragma once

#include "model/campaign/FightSiteData.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class PveRaidView;
class RaidFrame;
template <class Row>
class ScrollList;

/// The open stages of a campaign site, newest first, on a normal and a hard tab. While the guide leads to a fight it
/// lists that stage alone.
struct TabChoice : Event {
    int level = 0;
};

class PveRaidPanel : public ActivePanel {
public:
    /// Dispatched on the tab list by the tab that has been chosen, with its index.
    static constexpr EventType<TabChoice> TAB_CHOOSE{"TAB_CHOOSE"};

    /// The site's id.
    using Parameters = std::string;

    explicit PveRaidPanel(const Parameters& siteId);

protected:
    void init() override;
    void registeAnimation() override;
    void onHideComplete() override;

private:
    /// One tab: its picture and caption, tinted together.
    struct PveRaidBtnView {
        Ref<QMImage> picture;
        Ref<QMQuadText> caption;
    };

    void addTab(std::string_view id);
    void onTabTap(int level);
    void showTabs(int chosenLevel);
    void showLevel();
    std::vector<FightEventModel> stages() const;

    FightSiteData site_;
    Ref<RaidFrame> frame_;
    Ref<QMSprite> tabList_;
    std::vector<PveRaidBtnView> tabs_;
    Ref<ScrollList<PveRaidView>> list_;
};

}
