#pragma once

#include "ui/list/ActiveView.h"

namespace veyra {

/// Opens a layer of a row with the finger that points at what is still to be won. It bobs as long as the row lives.
Ref<QMImage> pushBobbingFinger(BaseView& row, Point offset, const ImageOptions& options = {});

}
