#pragma once

#include "ui/assets/QMAssetManager.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The pair of doors between the home world and the arena. Each of the two worlds has one as a bar, and waits for it.
class ForestagePanel : public ActivePanel {
public:
    enum class Animation {
        /// The doors stay open.
        None,
        /// For a show: the doors are closed, and open.
        OpenFromClose,
        /// For a hide: the doors close.
        OpenToClose,
        /// A show leaves the doors ajar; a hide opens them.
        CloseToOpen,
    };

    /// Holds for the next show or hide only.
    void setAnimation(Animation animation) { animation_ = animation; }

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
    Animation animation_ = Animation::None;
    Ref<QMImage> left_;
    Ref<QMImage> right_;
};

}
