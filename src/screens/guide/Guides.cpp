#include "screens/guide/Guides.h"

#include "screens/guide/MainGuide.h"
#include "screens/guide/OptionalGuides.h"
#include "support/Singleton.h"

namespace veyra {

void startGuides() {
    // Nothing of an earlier login's guides may go on.
    resetSingleton<MainGuide>();
    resetSingleton<OptionalGuides>();
    singleton<MainGuide>().judgeNewbee();
    singleton<OptionalGuides>().startNewbee();
}

}
