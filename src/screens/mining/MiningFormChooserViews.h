#pragma once

#include "screens/formation/HeroFormChooserView.h"

namespace veyra {

/// A hero or a piece of the attack's list. A fallen hero wears the dead mark, one on the attack the mark of a
/// formation; either takes no tap. A hero that defends a held mine can still attack.
class MiningFormChooserView : public HeroFormChooserView {
public:
    using HeroFormChooserView::HeroFormChooserView;

    /// Marks the cell with the dead mark, over the black mask.
    void setDeadMode();

protected:
    /// The mark that the attack gives: dead or on the attack.
    void checkClickStatus() override;
    /// A marked cell takes no tap at all: no click, no sound, no guide signal.
    bool endEffect(const RowTouch& touch) override;
};

/// A hero or a piece of a garrison's list, and of the re-form's. One on a stored mining formation wears the mark of a
/// formation, one chosen to defend the mark of a defender; either takes no tap.
class MiningDefenseFormChooserView : public HeroFormChooserView {
public:
    using HeroFormChooserView::HeroFormChooserView;

protected:
    /// The mark that the garrison gives: defending or on a formation.
    void checkClickStatus() override;
    /// A marked cell takes no tap at all.
    bool endEffect(const RowTouch& touch) override;
};

}
