#pragma once

#include "screens/hub/bars/SlidingBar.h"

namespace veyra {

class RoleDisplay;

/// The home world's head bar. Its tick also keeps the stamina count rising while the player is in another world.
class HeadPanel : public SlidingBar {
public:
    HeadPanel();

    void showNotify() override;

protected:
    void init() override;
    void update(std::string_view section) override;

private:
    void tick();

    Ref<RoleDisplay> display_;
};

}
