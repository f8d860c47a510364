#pragma once

#include <string>
#include <vector>

#include "support/Queue.h"

namespace veyra {

/// The start-up step that reads every particle file, updated or packaged, into the ParticleController. A file that
/// can't be read is logged and skipped.
class ParticleLoader : public IQueue {
public:
    void commit() override;

    /// The particle files that the file check found listed, changed or not: these are read from the storage directory,
    /// ahead of the packaged ones.
    static const std::vector<std::string>& downloads();

private:
    /// The reads of the files, in order.
    Ref<Queue> reads_;
};

}
