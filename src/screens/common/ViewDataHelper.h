#pragma once

#include "ui/primitives/QMQuadBatch.h"

/// Small things that many screens show in the same way.
namespace veyra::ViewDataHelper {

/// A row of up to five stars: plain ones for 1 to 5, finer ones for 6 to 10 and the finest for 11 to 15. With
/// `isRePivot` its x places its middle.
Ref<QMQuadBatch> getStars(int stars, bool isRePivot = true, double offsetX = 38.8);

/// A hero's large picture with its base, the picture of the same name followed by "_bottom", drawn over it.
Ref<QMQuadBatch> getHeroBigIcon(std::string_view name);

/// The name of the error's row. An error without a row is named by its id.
std::string getError(const Value& errorId);

/// Minutes and seconds: "01:05", or "01m05" for glyph pictures.
std::string timeFormat(int seconds, bool isBitmap = false);

}
