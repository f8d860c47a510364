#pragma once

#include "ui/screen/ActiveWorld.h"

namespace veyra {

class BottomPanel;
class ForestagePanel;
class HeadPanel;

/// The home world. The head bar and the bottom bar lie above its panel, and the door curtain above them.
class BuildWorld : public ActiveWorld {
public:
    BuildWorld() : ActiveWorld(WorldName::Build, PanelRemark::MAIN_PANEL) {}

    /// The home world of this login.
    static Ref<BuildWorld> instance();

    /// Slide both bars away for a panel that needs the whole screen, and back.
    void hideEffect();
    void showEffect();

    ForestagePanel& forestage() const { return *forestage_; }
    QMSprite& doorLayer() const { return *doorLayer_; }

    void hideNotify() override;
    void release() override;

protected:
    void init() override;
    void reload() override;
    void showNotify() override;

private:
    Ref<HeadPanel> head_;
    Ref<BottomPanel> bottom_;
    Ref<QMSprite> doorLayer_;
    Ref<ForestagePanel> forestage_;
};

}
