#pragma once

#include "net/PlatformFile.h"
#include "support/Queue.h"

namespace veyra {

/// The step that reads the platform file. Without that file it stays open.
class PlantFormLoader : public IQueue {
public:
    void commit() override {
        if (PlatformFile::instance().load()) dispatchEvent(kComplete);
    }
};

}
