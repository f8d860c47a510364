#pragma once

#include "model/DataLibrary.h"
#include "ui/primitives/Options.h"

namespace veyra {

class DisplayObject;
class PveHelperView;
class StuffView;
struct RowSlot;

/// All that sets one weekday dungeon apart from the other.
struct Dungeon {
    /// What the game calls the dungeon's screens and their cells. Each screen and each of its lists goes by its name.
    struct Names {
        std::string_view sitesPanel;
        std::string_view siteView;
        std::string_view stagesPanel;
        std::string_view stageView;
        std::string_view contentPanel;
        std::string_view helperView;
        std::string_view stuffView;
    };

    static const Dungeon& academy();
    static const Dungeon& arsenal();

    /// The lists of sites and of stages, and a stage's sheet, are titled in plain white, smaller than the campaign's.
    static constexpr TextStyle kListTitleStyle{.size = 30, .stroke = true};

    std::string_view sitesPanel;
    std::string_view stagesPanel;
    std::string_view detailsPanel;
    Names names;

    std::string_view titleId;
    /// Whether a list of stages bears its site's name in place of the dungeon's title.
    bool stagesTitledBySite = false;
    /// The id of the text that stands in for a stage's missing description.
    std::string_view noDescription;

    /// As they were at login, and so open or closed by that day.
    std::vector<DungeonSiteModel> (*sites)();
    /// The picture of a site's row, and the centred icon of the details.
    std::string (*bossPicture)(const std::string& bossId);
    Ref<DisplayObject> (*bossIcon)(const std::string& bossId);
    void (*startFight)(const std::string& stageId, const std::string& helperId);
    /// The cells of a stage's helpers and drops, of the dungeon's own classes.
    Ref<PveHelperView> (*helperCell)(const RowSlot& slot, const Ref<HeroModel>& hero);
    Ref<StuffView> (*stuffCell)(const RowSlot& slot, const ItemModel& item);
};

}
