#include "battle/ActionController.h"

#include "model/StaticLibrary.h"

namespace veyra {

ActionController::ActionController() {
    StaticLibrary::instance().ActionController_FightId = 0;
}

std::string ActionController::getFightId(std::string_view prefix) {
    return std::string(prefix) + std::to_string(++StaticLibrary::instance().ActionController_FightId);
}

}
