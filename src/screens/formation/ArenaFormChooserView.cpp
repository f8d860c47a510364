/*
 * Marks a cell by the arena flag of its hero, or else of its piece, which must then be set.
 */
#include "screens/formation/ArenaFormChooserView.h"

namespace veyra {

void ArenaFormChooserView::checkClickStatus() {
    setStatusMode(heroData_ ? heroData_->arenaForm : excEquipData_->onArenaForm);
}

}
