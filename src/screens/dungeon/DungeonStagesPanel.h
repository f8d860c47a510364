#pragma once

#include "screens/dungeon/Dungeon.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The stages of a dungeon site in their order, the locked ones too.
class DungeonStagesPanel : public ActivePanel {
public:
    DungeonStagesPanel(const Dungeon& dungeon, std::string_view siteId);

protected:
    void init() override;
    void registeAnimation() override { addToTop(frame_, Transition::EaseOut); }

private:
    void open(const FightEventModel& stage) const;

    const Dungeon& dungeon_;
    FightSiteData site_;
    Ref<QMSprite> frame_;
};

/// The stages of an academy site, under the site's name.
class RoleRaidPanel : public DungeonStagesPanel {
public:
    /// The site's id.
    using Parameters = std::string;

    explicit RoleRaidPanel(std::string_view siteId) : DungeonStagesPanel(Dungeon::academy(), siteId) {}
};

/// The stages of an arsenal site, under the arsenal's name.
class ArsenalRaidPanel : public DungeonStagesPanel {
public:
    /// The site's id.
    using Parameters = std::string;

    explicit ArsenalRaidPanel(std::string_view siteId) : DungeonStagesPanel(Dungeon::arsenal(), siteId) {}
};

}
