/*
 * Makes the numbered names and the named holds of the step barrier; the counter sits in the static
 * library, so all barriers share it.
 */
#include "battle/ActionController.h"

#include "model/StaticLibrary.h"

namespace veyra {

ActionController::ActionController() {
    StaticLibrary::instance().ActionController_FightId = 0;
}

StepHold ActionController::hold(std::string_view prefix) const {
    std::string name = getFightId(prefix);
    logDebug("ActionController addAction: {}", name);
    // Shares the count of the unnamed holds, so held() still sees it.
    return {holds_.get(), [keep = holds_, name = std::move(name)](const void*) {
                logDebug("ActionController removeAction: {}", name);
            }};
}

// Counts up before use, so the first name after a reset ends in 1.
std::string ActionController::getFightId(std::string_view prefix) {
    return std::string(prefix) + std::to_string(++StaticLibrary::instance().ActionController_FightId);
}

}
