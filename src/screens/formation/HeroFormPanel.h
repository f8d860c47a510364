#pragma once

#include "screens/formation/FormPanel.h"

namespace veyra {

/// Edits the heroes of the normal formation, in the formation world, and leads back to the overview at home.
class HeroFormPanel : public FormPanel {
protected:
    void init() override;
    /// The formation world has no other way out.
    void touchQuad() override { onCompleteClick(); }
    virtual void onCompleteClick();
};

/// The same over the campaign map, where it leads back to the panel that opened it.
class PveFormPanel : public HeroFormPanel {
protected:
    void touchQuad() override { closeToDefault(); }
    void onCompleteClick() override { save(goBack); }
};

}
