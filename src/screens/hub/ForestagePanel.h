#pragma once

#include <string>
#include <string_view>

#include "ui/assets/QMAssetManager.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The pair of doors between the home world and the arena. Each of the two worlds has one as a bar, and waits for it.
class ForestagePanel : public ActivePanel {
public:
    /// For a show: the doors are closed, and open.
    static constexpr std::string_view P_Animation_OpenFromClose = "openFromClose";
    /// For a hide: the doors close.
    static constexpr std::string_view P_Animation_Open_ToClose = "open_toClose";
    /// A show leaves the doors ajar; a hide opens them.
    static constexpr std::string_view P_Animation_Close_ToOpen = "close_toOpen";

    /// How long closed doors wait before they open, and how long a door takes to move.
    static constexpr double time_delay = 0.5;
    static constexpr double time_excute = 0.8;

    /// One of the modes above, or the empty text for doors that stay open. Holds for the next show or hide only.
    void setAnimation(std::string_view animation) { pAnimation_ = std::string(animation); }

protected:
    void init() override;
    void registeShowAnimation() override;
    void registeHideAnimation() override;
    void onShowComplete() override;
    void onHideComplete() override;
    bool tellsGuideWhenShown() const override { return false; }

private:
    /// A gap is how far each door stands from the middle.
    void placeDoors(double gap);
    void moveDoors(double gap, double seconds, double delay = 0);
    void holdWorldFor(double seconds);

    /// The doors' compressed atlas, loaded at start-up: every world with doors keeps it.
    AtlasHold atlas_ = QMGame::assetManager().hold("arena");
    std::string pAnimation_;
    Ref<QMImage> left_;
    Ref<QMImage> right_;
};

}
