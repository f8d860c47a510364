#pragma once

#include "screens/formation/FormPanel.h"

namespace veyra {

/// Edits the heroes of the normal formation, in the formation world, and leads back to the overview at home.
class HeroFormPanel : public FormPanel {
public:
    /// The completion button, there once the panel shows.
    Ref<QMButton> complete;

protected:
    void init() override;
    /// The editor, its button and the list come with the show.
    void showNotify() override;
    /// The formation world has no other way out.
    void touchQuad() override { onCompleteClick(); }
    /// Saves, then leaves by afterJudge().
    void onCompleteClick();
    /// Where the editing leads once it is saved, whatever the server answered.
    virtual void afterJudge();
    /// The editor stops being heard and goes, then the list, before the rest.
    void onRelease() override;
};

/// The same over the campaign map, where it leads back to the panel that opened it.
class PveFormPanel : public HeroFormPanel {
protected:
    void touchQuad() override { closeToDefault(); }
    void afterJudge() override { goBack(); }
};

}
