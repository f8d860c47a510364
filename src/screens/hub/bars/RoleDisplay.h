#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The face of the head bar: name, level, stamina, diamonds, gold and VIP level, and the button to the VIP panel.
class RoleDisplay : public QMSprite {
public:
    /// Where it rests on the screen: its top edge lies out of sight.
    static constexpr double kRestY = -10;

    /// Reads the values again.
    void refresh();
    /// The diamonds alone.
    void refreshDiamonds();
    /// A bar that lays touch areas over the display puts these back on top of them: the button, and the level that
    /// stands on it and takes no touches.
    const Ref<QMGameButton>& vipButton() const { return vipButton_; }
    const Ref<QMBitmapText>& vipLevel() const { return vipLevel_; }

protected:
    void init() override;

private:
    Ref<QMGameButton> vipButton_;
    Ref<QMQuadText> name_;
    Ref<QMBitmapText> level_;
    Ref<QMBitmapText> stamina_;
    Ref<QMBitmapText> diamonds_;
    Ref<QMBitmapText> gold_;
    Ref<QMBitmapText> vipLevel_;
};

}
