#include "app/Screens.h"

#include "screens/hub/Screens.h"

namespace veyra {

void registerScreens() {
    // Each feature adds its panels and worlds by name.
    hub::registerScreens();
}

}
