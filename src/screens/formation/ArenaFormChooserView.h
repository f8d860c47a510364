#pragma once

#include "screens/formation/HeroFormChooserView.h"

namespace veyra {

/// A hero or a piece of an arena formation's list, marked while it stands in some summoner's arena formation. Its look
/// and its click are those of every formation cell.
class ArenaFormChooserView : public HeroFormChooserView {
public:
    using HeroFormChooserView::HeroFormChooserView;

protected:
    /// By the arena's own flags.
    void checkClickStatus() override;
};

}
