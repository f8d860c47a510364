#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class HeroListSprite;

/// What the equipment screens share: the hall behind them, their title, the hero strip, the head bar outside the
/// home world, and the back button.
class EquipFramePanel : public ActivePanel {
protected:
    using ActivePanel::ActivePanel;

    void addFrame(std::string_view titleId);
    /// The hero strip is only borrowed: it leaves the panel before anything of the panel is released.
    void onRelease() override;
    void detachStrip();

    /// A row's box moved down by so much.
    static Rect shifted(Rect box, double down);
    /// The nearest whole number, a half going up.
    static std::string wholeText(double value);

private:
    Ref<HeroListSprite> strip_;
};

}
