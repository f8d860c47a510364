#pragma once

#include <optional>

#include "support/Queue.h"
#include "support/Result.h"

namespace veyra {

class DecodeAhead;

/// The step that brings one skeleton into the SkeletonManager. Loaders run one at a time, in the order of their
/// commits, and finish even if whoever committed them has gone. A skeleton that can't be read is logged and left out.
class SkeletonLoader : public IQueue {
public:
    explicit SkeletonLoader(std::string name) : name_(std::move(name)) {}

    void commit() override;
    /// Takes its picture from one that decodes ahead.
    void decodeAhead(const Ref<DecodeAhead>& ahead);

private:
    void load();
    void finish();
    std::optional<Error> readSkeleton() const;
    std::optional<Error> readAtlas() const;

    std::string name_;
    Ref<DecodeAhead> ahead_;
};

}
