#pragma once

#include "ui/primitives/QMQuadBatch.h"

/// Small things that many screens show in the same way.
namespace veyra::ViewDataHelper {

/// A row of up to five stars: plain ones for 1 to 5, finer ones for 6 to 10 and the finest for 11 to 15. With
/// `isRePivot` its x places its middle.
Ref<QMQuadBatch> getStars(int stars, bool isRePivot = true, double offsetX = 38.8);

/// Minutes and seconds: "01:05", or "01m05" for glyph pictures.
std::string timeFormat(int seconds, bool isBitmap = false);

}
