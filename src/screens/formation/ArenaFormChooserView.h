#pragma once

#include "screens/formation/HeroFormChooserView.h"

namespace veyra {

/// The cell of the arena's list: it looks and clicks as any formation cell, and is marked while its hero or piece
/// stands in some summoner's arena formation, whatever the normal formations hold.
class ArenaFormChooserView : public HeroFormChooserView {
public:
    using HeroFormChooserView::HeroFormChooserView;

protected:
    void checkClickStatus() override { setStatusMode(heroData_ ? heroData_->arenaForm : excEquipData_->onArenaForm); }
};

}
