#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A panel with nothing in it, no pictures to load and no dimmer: with it the world shows no panel at all.
class EmptyPanel : public ActivePanel {};

}
