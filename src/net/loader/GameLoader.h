#pragma once

#include <optional>
#include <string>

#include "net/loader/QueueLoader.h"
#include "support/Callback.h"
#include "support/Queue.h"
#include "support/Result.h"

namespace veyra {

/// The step that fetches one address as text, and the base of the steps that download something. It tries for as
/// long as it takes, and meanwhile has the loading screen say what can't be reached.
class GameLoader : public IQueue {
public:
    explicit GameLoader(std::string url = {}, Callback<const std::string&> completeFun = {})
        : url(std::move(url)), completeFun(std::move(completeFun)) {}

    /// Fetches `url`.
    void commit() override;

    /// The address, which a kind of step may set before it fetches.
    std::string url;
    /// Hears the text once doLoadComplete() has taken it in, before kComplete.
    Callback<const std::string&> completeFun;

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
    virtual std::optional<Error> doLoadComplete(const std::string& /*body*/) { return std::nullopt; }
    /// The loader of one try at the address.
    virtual Ref<QueueLoader> newLoader(const std::string& address) const { return make<QueueLoader>(address); }

    /// The address of one version of a file under a base address.
    static std::string versionedUrl(std::string_view base, std::string_view fileName, const Value& version);

    /// Set by doLoadComplete when what arrived could not be kept on this machine, so that the loading screen does not
    /// blame the network.
    bool notKept_ = false;

private:
    void request();
    void onReply(const Result<std::string>& body);

    Download download_;
    /// The QueueLoader in use.
    Ref<QueueLoader> loader_;
    bool hasFailed_ = false;
};

}
