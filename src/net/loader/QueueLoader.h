#pragma once

#include <string>

#include "support/Queue.h"
#include "support/Result.h"
#include "support/Signal.h"

namespace veyra {

/// A download that is a step of a queue: commit() fetches the address, and kComplete follows once the body is in. A
/// failed connection or a refused reply is told through `failed` instead, and the step stays open.
class QueueLoader : public IQueue {
public:
    explicit QueueLoader(std::string url) : url(std::move(url)) {}

    void commit() override;

    /// What is fetched: the whole address, unless a kind of loader puts it under a base of its own.
    std::string url;
    /// The body that arrived.
    const std::string& data() const { return data_; }
    Signal<const Error&> failed;

protected:
    virtual std::string address() const { return url; }

private:
    std::string data_;
};

/// A download from the configuration address: `url` is the path under it.
class DataBaseLoader : public QueueLoader {
public:
    using QueueLoader::QueueLoader;

protected:
    std::string address() const override;
};

}
