#pragma once

#include "support/Value.h"

namespace veyra {

/// The system options: the tuning values of the "sysoption" table.
class SysOption {
public:
    /// The value at the end of a path of names and indices, such as `sys("powRevert", 1)`. Null if any step of it is
    /// missing, 0, false, NaN or the empty text. Valid until the options are loaded again.
    template <class... Keys>
    static const Value& sys(std::string_view option, const Keys&... keys) {
        const Value* value = &SYS_OPTIONS()[option];
        ((value = &(*value)[keys]), ...);
        return value->truthy() ? *value : Value::null();
    }

    /// Replaces the options. A list or an object may come as it is or written as JSON in a text.
    static void loadSysoption(const Value& table);
    /// Every option by its key, as loaded; null before the first load.
    static const Value& SYS_OPTIONS();
};

}
