#pragma once

#include "support/Object.h"
#include "support/Value.h"

namespace veyra {

/// The player's own arena fights, which the device keeps for each role so that they can be replayed.
class VideoInfo : public Object {
public:
    static VideoInfo& instance();

    /// Reads the store at once, so that a role that has kept no fights has an empty record of them from then on.
    VideoInfo() { localData(); }

    /// Fight data by key, as the store of the role that is logged in holds it.
    Value localData() const;
    /// Adds fights, replacing those of the same key. None is ever removed.
    void update(const Value& fights);
    /// Fetches the server's fights and adds them.
    void communicate();
};

}
