#pragma once

#include "sandbox/server/Role.h"

namespace veyra::sandbox {

/// A role with every section, and with the camp, summoners, heroes, stock and mail of the rule "newRole".
Role newRole(const Content& content, int roleId, const std::string& name, double now);

}
