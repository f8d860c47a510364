#pragma once

#include "model/campaign/FightSiteData.h"
#include "screens/campaign/BobbingFinger.h"
#include "ui/list/ActiveView.h"

namespace veyra {

class QMQuadBatch;

/// The stage list raises this on QMGame::stage() when it closes to the bare map. A marker then shows its finger again.
inline constexpr EventType<> PVE_VIEW_ARROW{"PVE_VIEW_ARROW"};

/// The marker of an open site on the campaign map: its boss in a frame named "site" and the site's id, and a finger
/// until the boss is beaten. While a finger rests on it the map dims and holds still; a tap opens the site.
class MapBottomView : public ListRow<FightSiteData> {
public:
    using ListRow::ListRow;

    /// The site that the marker stands for.
    const FightSiteData& data() const { return config; }

    /// 1 when the site has open elite stages, else 0.
    int type = 0;

private:
    void init() override;
    Point initPos() const override { return config.coord; }
    /// The marker stops hearing that the finger may point again, and the finger stops bobbing.
    void onRelease() override;

    void addFinger();
    void showFinger(bool shown);
    void openSite();

    /// The marker's picture, the boss's icon under it, and the finger while the boss is unbeaten.
    Ref<QMImage> fubenButten_;
    Ref<QMQuadBatch> fubenButten_b_;
    Ref<QMImage> arrow_;
    BobbingFinger finger_;
};

}
