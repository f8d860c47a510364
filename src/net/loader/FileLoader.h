#pragma once

#include "support/Queue.h"
#include "support/Value.h"

namespace veyra {

/// The step that downloads each of the UpdatedFiles that is missing or of another version, one after another.
class FileLoader : public IQueue {
public:
    void commit() override;

    /// Whether the stored version of an updated file is that one. An empty one never is.
    static bool checkPngVersion(std::string_view fileName, const Value& version);
    static void addPngVersionSo(std::string_view fileName, const Value& version);

private:
    /// Queues a download of each file that is missing or of another version. Whether there is any.
    bool checkFiles();

    Ref<Queue> downloads_;
};

}
