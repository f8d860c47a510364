#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A panel with nothing in it: no content, no pictures to load and no backdrop. Showing it leaves the world's panel
/// area empty.
class EmptyPanel : public ActivePanel {};

}
