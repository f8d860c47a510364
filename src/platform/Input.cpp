/*
 * Holds the shared `Input`, through whose signals player input travels.
 */
#include "platform/Input.h"

#include "support/Singleton.h"

namespace veyra {

Input& Input::instance() {
    return singleton<Input>();
}

}
