#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A sample of the hero menu's look, which no screen opens: four buttons that do nothing over a background. Any touch
/// on it goes back.
class DemoPannel : public ActivePanel {
public:
    DemoPannel();

protected:
    void init() override;
    void registeShowAnimation() override;
    void registeHideAnimation() override;

private:
    std::vector<Ref<DisplayObject>> pieces_;
};

}
