#pragma once

#include <future>
#include <optional>

#include "display/SkeletonData.h"
#include "support/Queue.h"
#include "support/Result.h"

namespace veyra {

class DecodeAhead;

/// The step that brings one skeleton into the SkeletonManager. Loaders run one at a time, in the order of their
/// commits, and finish even if whoever committed them has gone. A skeleton that can't be read is logged and left out.
class SkeletonLoader : public IQueue {
public:
    /// A signed skeleton is one that the manager's removeAllSkeletons() takes away again: the heroes' own.
    explicit SkeletonLoader(std::string name, bool needSign = false) : name_(std::move(name)), needSign_(needSign) {}

    void commit() override;
    /// Takes its picture from one that decodes ahead.
    void decodeAhead(const Ref<DecodeAhead>& ahead);

private:
    void load();
    void finish();
    void startReadingSkeleton();
    std::optional<Error> readSkeleton();
    std::optional<Error> readAtlas() const;

    std::string name_;
    bool needSign_;
    Ref<DecodeAhead> ahead_;
    /// The skeleton, read on a thread of its own while the picture comes.
    std::future<Result<SkeletonData>> skeleton_;
};

}
