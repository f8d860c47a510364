#pragma once

#include <array>

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The choice between the two camps, which the guide puts to a new player. It stays until the guide moves on.
class RoleNewbeePanel : public ActivePanel {
public:
    RoleNewbeePanel() : ActivePanel({.pngs = {"newbeeRole"}}) {}

protected:
    void init() override;

private:
    void addCamp(int camp);
    void select(int camp);
    void confirm(int camp);
    void cancel();
    void showQuestion();

    Ref<QMImage> background_;
    std::array<Ref<QMSprite>, 2> figures_;
    /// What stands on the plate in the middle: the question, or the chosen camp with its two buttons.
    Ref<QMSprite> caption_;
};

}
