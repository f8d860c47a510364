#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The choice between the two camps, which the guide puts to a new player. It stays until the guide moves on.
class RoleNewbeePanel : public ActivePanel {
public:
    RoleNewbeePanel() : ActivePanel({.pngs = {"newbeeRole"}}) {}

protected:
    void init() override;

private:
    void initWardens();
    void initStormclans();
    void addCamp(int camp);
    void selectWardens();
    void selectStormclans();
    /// A touch has ended on a figure.
    void onTouch(const QMSprite& figure);
    /// Selects the camp of that figure; anything else does nothing.
    void selectHero(const QMSprite& figure);
    void selectCamp(int camp);
    void onEnsure();
    void commitBack();
    void onCancel();
    void showQuestion();
    void removeChoice();

    Ref<QMImage> bg_;
    Ref<QMSprite> wardens_;
    Ref<QMSprite> stormclans_;
    /// The selected camp, 0 until a choice.
    int camp_ = 0;
    /// What stands on the plate in the middle: the question, or the chosen camp with its two buttons.
    Ref<QMImage> campTf_;
    Ref<QMImage> camp_slash_;
    Ref<QMButton> btn_ensure_;
    Ref<QMButton> btn_cancel_;
};

}
