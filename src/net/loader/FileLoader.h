#pragma once

#include "support/Queue.h"

namespace veyra {

/// The step that downloads each of the UpdatedFiles that is missing or of another version, one after another.
class FileLoader : public IQueue {
public:
    void commit() override;

private:
    /// Queues a download of each file that is missing or of another version. Whether there is any.
    bool checkFiles();

    Ref<Queue> downloads_;
};

}
