#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class HeroModel;

/// One hero's figure, its property totals and its skills, whose descriptions show while the row is held. It reads the
/// hero as it was when it opened.
class HeroInfoPanel : public ActivePanel {
public:
    using Parameters = Ref<HeroModel>;

    explicit HeroInfoPanel(Ref<HeroModel> hero);

protected:
    void init() override;
    /// The skill row's tip goes first, then the shared strip is taken out, before the rest is released.
    void onRelease() override;

private:
    Ref<HeroModel> hero_;
    Ref<DisplayObject> skills_;
    /// The shared hero strip, which other screens go on using.
    Ref<DisplayObject> strip_;
};

}
