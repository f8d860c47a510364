#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A bar of a world that slides in over the top or the bottom edge, and out again. The one-shot flag of its name (see
/// PanelDispatcher) makes it skip the next slide.
class SlidingBar : public ActivePanel {
public:
    enum class Edge { Top, Bottom };

    SlidingBar(std::string_view name, Edge edge, double restY, PanelOptions options = {});

protected:
    void registeShowAnimation() override;
    void registeHideAnimation() override;

private:
    /// Where a show starts, and where a hide ends.
    double hiddenY() const;
    double leftY() const;
    void slideTo(double y);

    Edge edge_;
    double restY_;
};

}
