#pragma once

#include <array>

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The speed toggle. While it is on the stage the game clock runs at the pace that this role chose last.
class Transmission : public QMSprite {
public:
    /// There is one for the whole run, which every battle's controls put up in turn.
    static Ref<Transmission> instance();

    /// Released controls only take it out: the next battle shows it again.
    bool livesOn() const override { return true; }

    /// A pace of the game clock, and the name under which it is drawn and stored.
    struct Speed;

protected:
    void init() override;

private:
    void applyStored();
    void toggle();
    void apply(const Speed& speed);

    /// The two speeds, the one a tap gives first.
    std::array<const Speed*, 2> cycle_{};
    Ref<QMImage> tag_;
    Ref<QMImage> number_;
};

}
