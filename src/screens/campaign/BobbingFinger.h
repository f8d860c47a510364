#pragma once

#include "platform/Job.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// The finger that points at what is still to be won, and the row's redraw that shows it bobbing.
struct BobbingFinger {
    Ref<QMImage> image;
    JobHandle redraw;

    /// The finger stands still and the row stops being drawn anew for it.
    void stop();
};

/// Opens a layer of a row with the finger. It bobs as long as the row lives, or until it is stopped.
BobbingFinger pushBobbingFinger(BaseView& row, Point offset, const ImageOptions& options = {});

}
