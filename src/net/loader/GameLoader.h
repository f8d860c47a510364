#pragma once

#include <optional>
#include <string>

#include "support/Queue.h"
#include "support/Result.h"

namespace veyra {

/// The base of the steps that download something. It tries for as long as it takes, and meanwhile has the loading
/// screen say what can't be reached.
class GameLoader : public IQueue {
protected:
    static constexpr double kRetrySeconds = 1;

    struct Download {
        std::string url;
        /// How the loading screen names it, such as "the version service".
        std::string subject;
        /// The pause after a transport error.
        double retrySeconds = kRetrySeconds;
    };

    void download(Download download);

    /// Takes in what has arrived, which completes the step, or tells why it must be fetched again.
    virtual std::optional<Error> doLoadComplete(const std::string& body) = 0;

    /// The address of one version of a file under a base address.
    static std::string versionedUrl(std::string_view base, std::string_view fileName, const Value& version);

    /// Set by doLoadComplete when what arrived could not be kept on this machine, so that the loading screen does not
    /// blame the network.
    bool notKept_ = false;

private:
    void request();
    void onReply(const Result<std::string>& body);

    Download download_;
    bool hasFailed_ = false;
};

}
