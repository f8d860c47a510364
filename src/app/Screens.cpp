#include "app/Screens.h"

namespace veyra {

void registerScreens() {
    // Each feature adds its panels and worlds by name.
}

}
