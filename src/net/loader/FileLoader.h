#pragma once

#include "net/loader/UpdatedFiles.h"
#include "support/Queue.h"
#include "support/Value.h"

namespace veyra {

/// The step that downloads each of the UpdatedFiles that is missing or of another version, one after another.
class FileLoader : public IQueue {
public:
    /// Lists each updated file that is missing or of another version, for commit() to download. Whether there is any.
    /// It may run as a step of its own before this one; commit() lists them itself when nothing has yet.
    bool checkFiles();
    void commit() override;

    /// The version reply's map of the updated files to their versions.
    static std::span<const Member> versions() { return UpdatedFiles::instance().versions(); }
    /// Whether the stored version of an updated file is that one. An empty one never is.
    static bool checkPngVersion(std::string_view fileName, const Value& version);
    static void addPngVersionSo(std::string_view fileName, const Value& version);

private:
    /// Counts the downloads that are in; the last one ends the step a second later.
    void onDownloaded();

    Ref<Queue> downloads_;
    /// How many files are to be downloaded, and how many are in.
    int started_ = 0;
    int completed_ = 0;
};

}
