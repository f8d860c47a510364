/*
 * Lists a dungeon's sites as rows and, on a tap, opens the stages of an open site or shows a
 * prompt for a closed one. The panel asks the Dungeon record for its sites, drops those without
 * stages and hands the rest to a scrolling list, whose clicks come back to open. Each row draws
 * itself from the site's own texts and from the site's first stage.
 */
#include "screens/dungeon/DungeonSitesPanel.h"

#include "screens/campaign/stages/RaidFrame.h"
#include "screens/campaign/stages/StageRow.h"
#include "ui/Lists.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr double kSlideSeconds = 0.8;
constexpr double kSeparatorY = 200;
constexpr Point kListAt{0, 214};
// A row is as wide as the list, and about three and a half of them show at once: 590 / 165 is
// roughly 3.6.
constexpr ListLayout kListLayout{.size = {640, 590}, .item = {640, 165}};

constexpr Point kBackgroundAt{45, 3};
constexpr Point kIconAt{125, 80};
constexpr double kIconScale = 1.2;
constexpr Rect kNameBox{200, 16, 375, 38};
constexpr Point kRowSeparatorAt{388, 60};
constexpr Rect kInfoBox{200, 68, 375, 40};
constexpr Point kCostAt{205, 114};
constexpr Rect kDayBox{350, 114, 220, 30};

/// A site, with the boss and the stamina cost of its first stage.
class SiteRow : public ListRow<DungeonSiteModel> {
public:
    // The pointer is dereferenced at once and must not be null. The row keeps a reference, so the
    // Dungeon must outlive it.
    SiteRow(const RowSlot& slot, DungeonSiteModel site, const Dungeon* dungeon)
        : ListRow(slot, std::move(site)), dungeon_(*dungeon) {}

protected:
    void init() override {
        // front() needs at least one stage. DungeonSitesPanel::init keeps this true by removing
        // the sites without any before the rows are made.
        const FightEventData first(config.child.front());
        // The background is the stage row's picture, stretched in height by the ratio of the two
        // row heights.
        pushImage(StageRow::kNormalBackground, kBackgroundAt)->setScaleY(itemHeight() / StageRow::kSize.height);
        pushImage("fightLine", kRowSeparatorAt, {.isRePivot = true, .scale = 0.6});
        // The base, the boss's picture and the box share one centre and are added from back to
        // front, so the box's edge lies over the picture.
        pushImage("arsenalIconBtm", kIconAt, {.isRePivot = true});
        pushImage(dungeon_.bossPicture(first.bossId), kIconAt, {.isRePivot = true, .scale = kIconScale});
        pushImage("arsenalIconBox", kIconAt, {.isRePivot = true});
        pushText(config.name, kNameBox, {.size = 28});
        pushText(config.info, kInfoBox, {.size = 20, .color = StageRow::kPaleGold});
        pushStaminaCost(*this, first.pow, kCostAt);

        const auto color = config.openState ? StageRow::kPaleGold : StageRow::kClosedColor;
        pushText(dayText(), kDayBox, {.size = 22, .color = color, .hAlign = HAlign::Right});
        onRowTap([this] { dispatchClickEvent(); });
    }

private:
    // A site that is open every day has a text of its own. Otherwise an open site shows "open_1"
    // alone, and a closed one puts its weekday before it: day 3 gives "week_3" followed by
    // "open_1".
    std::string dayText() const {
        if (config.day == DungeonSiteModel::kEveryDay) return Language::getTextFromId("permOpen");
        const auto weekday = config.openState ? "" : Language::getTextFromId("week_" + std::to_string(config.day));
        return weekday + Language::getTextFromId("open_1");
    }

    const Dungeon& dungeon_;
};

/// A site of the academy.
class RoleCollegeView : public SiteRow {
public:
    using SiteRow::SiteRow;
};

/// A site of the arsenal.
class ArsenalView : public SiteRow {
public:
    using SiteRow::SiteRow;
};

/// The list of the sites, in rows of the dungeon's own kind.
template <class Row, class Open>
Ref<ScrollContainer> addSites(QMSprite& frame, std::vector<DungeonSiteModel> sites, const Dungeon& dungeon, Owner owner,
                              Open open) {
    const auto list = frame.addChild(make<ScrollList<Row>>(kListLayout, std::move(sites), &dungeon), kListAt);
    list->chooser().setName(std::string(dungeon.names.siteView));
    list->onClick(std::move(owner), open);
    return list;
}

}

DungeonSitesPanel::DungeonSitesPanel(const Dungeon& dungeon)
    : ActivePanel({.pngs = {"roleCollege", RaidFrame::kAtlas}}), dungeon_(dungeon) {
    animation_excute_time = kSlideSeconds;
}

void DungeonSitesPanel::showNotify() {
    playPanelDownSE();
    ActivePanel::showNotify();
}

void DungeonSitesPanel::init() {
    auto sites = dungeon_.sites();
    // The vector is this panel's own copy, so the removal touches no one else's list.
    std::erase_if(sites, [](const DungeonSiteModel& site) { return site.child.empty(); });

    // The back button goes in before the title.
    const auto frame = addChild(make<RaidFrame>(Language::getTextFromId(dungeon_.titleId), RaidFrame::Length::Long,
                                                Dungeon::kListTitleStyle, RaidFrame::Order::BackFirst));
    frame->setName(std::string(dungeon_.names.sitesPanel));
    frame->addSeparator(kSeparatorY);
    const auto open = [this](const DungeonSiteModel& site) { this->open(site); };
    // The dungeons are told apart by address, which relies on academy() returning the same object
    // at each call. The two branches differ only in the class of their rows.
    if (&dungeon_ == &Dungeon::academy()) {
        addSites<RoleCollegeView>(*frame, std::move(sites), dungeon_, this, open);
    } else {
        addSites<ArsenalView>(*frame, std::move(sites), dungeon_, this, open);
    }
    frame_ = frame;
}

void DungeonSitesPanel::open(const DungeonSiteModel& site) const {
    site.openState ? openPanelWith(dungeon_.stagesPanel, site.id) : showPrompt("unopen_1");
}

}
