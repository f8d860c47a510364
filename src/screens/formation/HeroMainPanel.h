#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class FormSprite;

/// The overview of the normal formation at home. Heroes can only change seats here, and that is saved before the panel
/// goes, whichever way it is left.
class HeroMainPanel : public ActivePanel {
public:
    HeroMainPanel();

    void showNotify() override;
    void hideNotify() override;
    /// Stops hearing the formation before its children go.
    void onRelease() override;

protected:
    void init() override;
    void registeShowAnimation() override;
    void registeHideAnimation() override;

    virtual void onFormClick();
    /// The formation sinks into the editing panel's place, or rises from it, as one panel gives way to the other.
    void moveArea(double fromY, double toY);

    /// The formation and its button, at the panel's origin when at rest.
    Ref<QMSprite> heroArea_;

private:
    void hide();
    /// Saves the formation, then runs what is pending by then.
    void save();
    /// The carousel's moves change nothing here.
    void onFormSpriteMoveStart() {}
    void onFormSpriteMoveEnd() {}

    Ref<FormSprite> formSprite_;
    /// What the save that is under way leads to: the formation world, or the panel's hide, whichever was asked last.
    std::function<void()> pendingCompletion_;
    bool hiding_ = false;
};

/// The same over the campaign map, with its editing panel in the same world.
class PveHeroPanel : public HeroMainPanel {
protected:
    void init() override;
    void onFormClick() override { openPanel(PanelRemark::PVE_FORM_PANEL); }
    /// The editing panel is on the other side when the world comes from it or goes to it.
    void registeShowAnimation() override;
    void registeHideAnimation() override;
};

}
