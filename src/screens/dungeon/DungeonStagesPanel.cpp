/*
 * Shows one site's stages in a scrolling list and, on a tap, opens the details of an open stage or
 * a prompt for a locked one. The constructor turns the site's id into site_, and init takes the
 * rows from it, the names and texts from the Dungeon record.
 */
#include "screens/dungeon/DungeonStagesPanel.h"

#include "screens/campaign/stages/RaidFrame.h"
#include "screens/campaign/stages/StageRow.h"
#include "ui/Lists.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr Point kListAt{0, 200};
constexpr ListLayout kListLayout{.size = {640, 604}, .item = StageRow::kSize};

/// A stage of an academy site.
class RoleRaidView : public StageRow {
public:
    using StageRow::StageRow;
};

/// A stage of an arsenal site.
class ArsenalRaidView : public StageRow {
public:
    using StageRow::StageRow;
};

/// The list of the stages, in rows of the dungeon's own kind.
template <class Row, class Open>
void addStages(QMSprite& frame, const FightSiteData& site, const StageRow::Look& look, std::string_view name,
               Owner owner, Open open) {
    const auto list = frame.addChild(make<ScrollList<Row>>(kListLayout, site.fightEventList(), look), kListAt);
    list->chooser().setName(std::string(name));
    list->onClick(std::move(owner), open);
}

}

DungeonStagesPanel::DungeonStagesPanel(const Dungeon& dungeon, std::string_view siteId)
    : ActivePanel({.pngs = {RaidFrame::kAtlas}, ._blackQuad = true}), dungeon_(dungeon), site_(siteId) {}

void DungeonStagesPanel::init() {
    const auto title = dungeon_.stagesTitledBySite ? site_.name : Language::getTextFromId(dungeon_.titleId);
    const StageRow::Look look{.noDescription = dungeon_.noDescription, .separator = false, .outlinedName = false};
    frame_ = addChild(make<RaidFrame>(title, RaidFrame::Length::Long, Dungeon::kListTitleStyle));
    frame_->setName(std::string(dungeon_.names.stagesPanel));
    const auto open = [this](const FightEventModel& stage) { this->open(stage); };
    // This compares addresses, not contents: any Dungeon other than the object academy() returns
    // gets the arsenal's rows.
    if (&dungeon_ == &Dungeon::academy()) {
        addStages<RoleRaidView>(*frame_, site_, look, dungeon_.names.stageView, this, open);
    } else {
        addStages<ArsenalRaidView>(*frame_, site_, look, dungeon_.names.stageView, this, open);
    }
}

// Only the id goes on to the details, which are built from it anew.
void DungeonStagesPanel::open(const FightEventModel& stage) const {
    stage.isOpen ? openPanelWith(dungeon_.detailsPanel, stage.id) : showPrompt("unOpen");
}

}
