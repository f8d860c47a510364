#pragma once

#include "screens/hub/bars/SlidingBar.h"

namespace veyra {

class RoleDisplay;
class HeadPanelView;
template <class Row>
class Chooser;

/// The home world's head bar. Its tick also keeps the stamina count rising while the player is in another world.
class HeadPanel : public SlidingBar {
public:
    HeadPanel();

    void showNotify() override;
    /// The full refresh: every value, and the touch cells over the counters.
    void updateData();

protected:
    void init() override;
    void update(std::string_view section) override;
    /// The information area hears its touches from each show until the bar is released.
    void unregisteWorldData() override;

private:
    void tick();

    Ref<RoleDisplay> display_;
    Ref<Chooser<HeadPanelView>> cells_;
    Ref<QMQuad> infoArea_;
};

}
