/*
 * Converts device pixels to design units, rounding off the residue of scaling.
 */
#include "ui/core/DesignSpace.h"

#include <cmath>

namespace veyra {

double toUnits(double pixels) {
    constexpr double kStepsPerUnit = 1e6;
    return std::round(pixels * DesignSpace::current().antScale * kStepsPerUnit) / kStepsPerUnit;
}

}
