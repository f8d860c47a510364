#pragma once

#include "support/Queue.h"

namespace veyra {

/// The start-up step that reads every particle file, updated or packaged, into the ParticleController. A file that
/// can't be read is logged and skipped.
class ParticleLoader : public IQueue {
public:
    void commit() override;
};

}
