#pragma once

#include "model/campaign/FightSiteData.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class PveRaidBtnView;
class PveRaidView;
class RaidFrame;
template <class Row>
class Chooser;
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
    /// Closed to the bare map, not replaced by another panel: the marker that opened the list points again at once.
    void hideNotify() override;
    /// The tabs are no longer heard before everything goes.
    void onRelease() override;

private:
    /// The text ids of the tabs: the normal one, and the hard one where the site has elite stages.
    std::vector<std::string> tabIds() const;
    void showLevel();
    std::vector<FightEventModel> stages() const;

    FightSiteData site_;
    Ref<RaidFrame> frame_;
    Ref<Chooser<PveRaidBtnView>> tabList_;
    Ref<ScrollList<PveRaidView>> list_;
};

}
