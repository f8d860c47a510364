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

protected:
    void init() override;
    void registeShowAnimation() override;
    void registeHideAnimation() override;

    virtual void onFormClick();
    /// Asked once for each show or hide: whether the editing panel is on its other side.
    virtual bool comesFromEditing();
    virtual bool leavesForEditing();

    /// The formation and its button, at the panel's origin when at rest.
    Ref<QMSprite> heroArea_;

private:
    void hide();
    /// Saves the formation, then runs what is pending by then.
    void save();
    void moveArea(double fromY, double toY);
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
    bool comesFromEditing() override { return parentWorld()->prevPanelName() == PanelRemark::PVE_FORM_PANEL; }
    bool leavesForEditing() override { return parentWorld()->nextPanelName() == PanelRemark::PVE_FORM_PANEL; }
};

}
