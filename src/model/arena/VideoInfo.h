#pragma once

#include "support/Object.h"
#include "support/Value.h"

namespace veyra {

/// The player's own arena fights, which the device keeps for each role so that they can be replayed.
class VideoInfo : public Object {
public:
    static VideoInfo& instance();

    /// Fight data by key, as the store of the role that is logged in holds it.
    Value localData() const;
    /// Adds fights, replacing those of the same key. None is ever removed.
    void update(const Value& fights);
    /// Fetches the server's fights and adds them.
    void communicate();
};

}
