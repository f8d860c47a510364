#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class ActivePanel;
class RoleDisplay;

/// A copy of the head bar with a back button, for the top of a panel outside the home world. Add it at 0, 0. Like the
/// bar, it follows every change of the counters while its world shows it.
class RoleInfoSprite : public QMSprite {
protected:
    void init() override;

private:
    void follow();
    void refresh();

    Ref<RoleDisplay> display_;
};

/// Gives a panel the bar's copy, unless the panel stands in the home world, which shows the bar itself.
void addRoleInfoOutsideHome(ActivePanel& panel);

}
