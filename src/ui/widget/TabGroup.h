#pragma once

#include "support/EventDispatcher.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// What a TabGroup says when another of its tabs is chosen.
struct TabEvent : Event {
    static constexpr EventType<TabEvent> TAB_GROUP_SELECT{"TAB_GROUP_SELECT"};

    /// The tab now chosen, from 0 on the left.
    int index = 0;
};

/// A row of picture tabs, one of them chosen. Each tab shows "btn1_" followed by its name while chosen, and "btn2_"
/// followed by it otherwise. A tap on another tab chooses it and announces TabEvent::TAB_GROUP_SELECT; a tap on the
/// chosen one changes nothing.
class TabGroup : public QMSprite {
public:
    static constexpr double kTabGap = 120;

    /// The first tab is chosen, and stands at the group's origin; the next stand kTabGap to the right of each other.
    explicit TabGroup(std::vector<std::string> names);

    int selectedIndex() const { return selectedIndex_; }
    /// Chooses a tab without announcing it. An index outside the row keeps the current tab.
    void setSelectedIndex(int index);

protected:
    void init() override;

private:
    void choose(int index);
    void showPictures();

    std::vector<std::string> names_;
    std::vector<Ref<QMButton>> tabs_;
    int selectedIndex_ = 0;
};

}
