#pragma once

#include "ui/screen/ActiveWorld.h"

namespace veyra {

class ForestagePanel;

/// A world with a head bar, a bottom bar and the door curtain: the home world and the arena.
class BarredWorld : public ActiveWorld {
public:
    using ActiveWorld::ActiveWorld;

    /// Slide both bars away for a panel that needs the whole screen, and back.
    void hideEffect();
    void showEffect();

    ForestagePanel& forestage() const { return *forestage_; }

protected:
    /// Stows the bars and the curtain.
    void onStow() override;
    void stopSlides() const;

    Ref<ForestagePanel> forestage_;
    Ref<ActivePanel> head_;
    Ref<ActivePanel> bottom_;
};

}
