#pragma once

#include "ui/screen/ActiveWorld.h"

namespace veyra {

class ForestagePanel;

/// The arena world. Its two bars are the panels registered as PVP_HEAD_PANEL and PVP_BOTTOM_PANEL; each is asked to
/// reload() at every show, which is where it subscribes to the player's data and brings itself up to date.
class PvpWorld : public ActiveWorld {
public:
    PvpWorld() : ActiveWorld(WorldName::Pvp) {}

    /// The arena world of this login.
    static Ref<PvpWorld> instance();

    /// Slide both bars away for a panel that needs the whole screen, and back.
    void hideEffect();
    void showEffect();

    ForestagePanel& forestage() const { return *forestage_; }

    void hideNotify() override;
    void release() override;

private:
    void init() override;
    void reload() override;
    void showNotify() override;
    void onShowComplete() override;
    void chooseDefaultPanel();

    Ref<ActivePanel> head_;
    Ref<ActivePanel> bottom_;
    Ref<ForestagePanel> forestage_;
};

}
