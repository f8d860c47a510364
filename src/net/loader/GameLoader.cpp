/*
 * Runs the cycle of fetch, take in and retry that the downloading steps share. Each try gets a new
 * QueueLoader, whose success and failure both end in onReply(); there an error from the transport
 * and one from doLoadComplete() lead to another request after a pause, and anything else completes
 * the step.
 */
#include "net/loader/GameLoader.h"

#include "net/NetHooks.h"
#include "platform/Time.h"
#include "support/Log.h"
#include "support/Text.h"

namespace veyra {

void GameLoader::commit() {
    download({.url = url, .subject = url});
}

void GameLoader::download(Download download) {
    url = download.url;
    download_ = std::move(download);
    hasFailed_ = false;
    request();
}

std::string GameLoader::versionedUrl(std::string_view base, std::string_view fileName, const Value& version) {
    return fmt::format("{}{}?v={}", base, percentEncode(fileName), percentEncode(version.toText()));
}

void GameLoader::request() {
    loader_ = newLoader(download_.url);
    loader_->addEventListener(kComplete, this, [this] { onReply(loader_->data()); });
    loader_->failed.connect(this, [this](const Error& error) { onReply(error); });
    loader_->commit();
}

void GameLoader::onReply(const Result<std::string>& body) {
    auto& line = NetHooks::instance().showUnreachable;
    // Cleared for each reply, because a kind of step sets it only when saving fails and an earlier
    // try must not colour this message.
    notKept_ = false;
    const auto error = body ? doLoadComplete(*body) : body.error();
    if (!error) {
        if (hasFailed_) line.emit({});
        completeFun(*body);
        dispatchEvent(kComplete);
        return;
    }
    // Only the first failure of a download is logged and shown; later tries stay quiet until one
    // succeeds.
    if (!std::exchange(hasFailed_, true)) {
        logWarning("could not {} {}: {}", notKept_ ? "save" : "load", download_.subject, error->message);
        // No text id can serve here, because the texts are among the things that may be out of reach.
        line.emit(fmt::format("Could not {} {}. Trying again...", notKept_ ? "save" : "reach", download_.subject));
    }
    timerClock().delayCall(this, body ? kRetrySeconds : download_.retrySeconds, [this] { request(); });
}

}
