#pragma once

#include <optional>

#include "ui/screen/ActivePanel.h"

namespace veyra {

class QMParticle;

/// The home world's portal to the fights: a vortex that leads to the campaign, and the ways to the arena and the town.
/// When the world-change flag of its name is set, its next show or hide is a zoom through the vortex.
class MapNavigationPanel : public ActivePanel {
public:
    MapNavigationPanel() : ActivePanel({.pngs = {"MapNavigation"}}) {}

    void showNotify() override;

protected:
    /// The ring stops turning and hearing taps, the zoom stops, and the whirl goes.
    void onRelease() override;

private:
    /// How far into the vortex the view is.
    struct Depth {
        double ringScale;
        double scale;
        double alpha;
    };

    static constexpr Depth kOutside{1, 1, kNearlyOpaque};
    static constexpr Depth kInside{5, 2, 0};

    void init() override;
    void registeShowAnimation() override { zoomIfAsked(kInside, kOutside); }
    /// The zoom in goes on from wherever the view stands.
    void registeHideAnimation() override { zoomIfAsked(std::nullopt, kInside); }

    void addVortex();
    void enterCampaign();
    void zoomIfAsked(std::optional<Depth> from, Depth to);

    Ref<QMImage> ring_;
    Ref<QMParticle> maelstrom_;
};

}
