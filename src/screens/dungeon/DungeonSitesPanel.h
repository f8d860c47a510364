#pragma once

#include "screens/dungeon/Dungeon.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The sites of a weekday dungeon, each with the day on which it opens.
class DungeonSitesPanel : public ActivePanel {
public:
    explicit DungeonSitesPanel(const Dungeon& dungeon);

    void showNotify() override;

protected:
    void init() override;
    void registeAnimation() override { addToTop(frame_); }

private:
    void open(const DungeonSiteModel& site) const;

    const Dungeon& dungeon_;
    Ref<QMSprite> frame_;
};

/// The academy's sites, "召唤师学院".
class RoleCollegePanel : public DungeonSitesPanel {
public:
    RoleCollegePanel() : DungeonSitesPanel(Dungeon::academy()) {}
};

/// The arsenal's sites, "武器库".
class ArsenalPanel : public DungeonSitesPanel {
public:
    ArsenalPanel() : DungeonSitesPanel(Dungeon::arsenal()) {}
};

}
