#pragma once

#include "screens/formation/HeroFormChooserView.h"

namespace veyra {

/// A hero or a piece of the attack's list. A fallen hero wears the dead mark, one on the attack the mark of a
/// formation; either takes no tap. A hero that defends a held mine can still attack.
class MiningFormChooserView : public HeroFormChooserView {
public:
    using HeroFormChooserView::HeroFormChooserView;
};

/// A hero or a piece of a garrison's list, and of the re-form's. One on a stored mining formation wears the mark of a
/// formation, one chosen to defend the mark of a defender; either takes no tap.
class MiningDefenseFormChooserView : public HeroFormChooserView {
public:
    using HeroFormChooserView::HeroFormChooserView;
};

}
