#pragma once

#include "model/hero/HeroProperty.h"

namespace veyra {

/// A hero's fourteen properties from its template, its state, what it wears and its owner's upgrades. The server
/// works out the same figures, so the order of the terms and every cut matter.
Properties computeProperties(const HeroProperty& hero, const RolePropUpModel& upgrades);

/// The one figure by which heroes are compared.
int computePower(const Properties& props);

}
