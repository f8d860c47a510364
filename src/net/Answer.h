#pragma once

#include "support/Value.h"

namespace veyra {

/// Whether a command's entry in a reply means it was taken: anything but false, null or an empty text, so 0 too.
inline bool notFalse(const Value& entry) {
    if (entry.isNull()) return false;
    if (entry.isBool() || entry.isText()) return entry.truthy();
    return true;
}

}
