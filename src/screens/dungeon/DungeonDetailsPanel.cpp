/*
 * Fills the shared stage sheet with one dungeon's cells, boss icon and fight call, all taken from
 * the Dungeon record the panel was built with. A dungeon's content panel and its drop cells go
 * through the same static tip slot, so the drops read whatever tip the panel last put there.
 */
#include "screens/dungeon/DungeonDetailsPanel.h"

#include "support/Singleton.h"

namespace veyra {
namespace {

// Panel serves only as a tag: it makes a distinct type for each dungeon, and so a separate tip.
template <class Panel>
struct DropTip {
    Ref<GeneralTip> tip;
};

}

Ref<GeneralTip>& RoleContentPanel::rardDropTip() {
    return singleton<DropTip<RoleContentPanel>>().tip;
}

Ref<GeneralTip>& ArsenalContentPanel::rardDropTip() {
    return singleton<DropTip<ArsenalContentPanel>>().tip;
}

const Ref<GeneralTip>& RoleStuffView::dropTip() const {
    return RoleContentPanel::rardDropTip();
}

const Ref<GeneralTip>& ArsenalStuffView::dropTip() const {
    return ArsenalContentPanel::rardDropTip();
}

void DungeonDetailsPanel::init() {
    // bind_front stores the stage's id now and leaves the helper's id as the one argument still to
    // be given.
    buildDetails({.dropPitch = 97,
                  .helperPitch = 100,
                  .selectHelper = HelperStrip::ROLE_SELECT_HELPER,
                  .helperCells = dungeon_.names.helperView,
                  .dropCells = dungeon_.names.stuffView,
                  .helperCell = dungeon_.helperCell,
                  .dropCell = dungeon_.stuffCell,
                  .titleStyle = Dungeon::kListTitleStyle},
                 dungeon_.bossIcon(fightEvent_.bossId),
                 [this] { setForm(std::bind_front(dungeon_.startFight, fightEvent_.id)); });
    frame_->setName(std::string(dungeon_.names.contentPanel));
    addClipLayer();
}

}
