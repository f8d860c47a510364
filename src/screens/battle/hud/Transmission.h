#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The speed toggle. While it is on the stage the game clock runs at the pace that this role chose last.
class Transmission : public QMSprite {
public:
    /// There is one for the whole run, which every battle's controls put up in turn.
    static Ref<Transmission> instance();

    /// Released controls only take it out: the next battle shows it again.
    bool livesOn() const override { return true; }

protected:
    void init() override;

private:
    void toggle();
    void apply(bool fast);

    bool fast_ = false;
    Ref<QMImage> number_;
};

}
