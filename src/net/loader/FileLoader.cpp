/*
 * Compares the announced version of each updated file with the one recorded locally, queues a
 * FileUpdate for each that differs or is missing, and runs that queue. Each FileUpdate reports
 * back through its function whether its file was written or given up, and the count of those
 * reports ends the step. A version is recorded under its own key in the system backup, which the
 * next check reads.
 */
#include "net/loader/FileLoader.h"

#include <fmt/core.h>

#include "net/LocalBackUp.h"
#include "net/NetHooks.h"
#include "net/ResourceURL.h"
#include "net/loader/GameLoader.h"
#include "net/loader/UpdatedFiles.h"
#include "platform/Directory.h"
#include "support/Log.h"

namespace veyra {
namespace {

constexpr double kPauseAfterDownloads = 1;
/// A file that can't be written after this many downloads is done without, as a missing picture is.
constexpr int kWriteAttempts = 3;

std::string versionKey(std::string_view fileName) {
    return "pngVersion_" + std::string(fileName);
}

/// Brings one file in the storage directory to its announced version.
class FileUpdate : public GameLoader {
public:
    /// The function is called once the file is in, before kComplete.
    FileUpdate(std::string name, Value version, Callback<> completeFun = {})
        : name_(std::move(name)), version_(std::move(version)), completeFun_(std::move(completeFun)) {}

    bool isCurrent() const {
        return FileLoader::checkPngVersion(name_, version_) &&
               storageDirectory().exists(UpdatedFiles::storedName(name_));
    }

    void commit() override {
        download({
            .url = versionedUrl(ResourceURL::instance().getPngUrl(), name_, version_),
            .subject = fmt::format("the file \"{}\"", name_),
            .retrySeconds = 0,
        });
    }

private:
    std::optional<Error> doLoadComplete(const std::string& body) override {
        if (const auto written = storageDirectory().write(UpdatedFiles::storedName(name_), body); !written) {
            // Failures 1 and 2 return the error, which makes GameLoader download the file again;
            // the third gives up on it.
            if (++writeFailures_ < kWriteAttempts) {
                notKept_ = true;
                return written.error();
            }
            logWarning("the game goes on without the updated file \"{}\": {}", name_, written.error().message);
            // A file given up still has to be counted, or FileLoader would wait for it without
            // end. Its version is not recorded, so the next check lists it again.
            completeFun_();
            return std::nullopt;
        }
        // Recorded after the write: the other way round, a run that broke off in between would
        // leave an old file marked as current.
        if (version_.truthy()) FileLoader::addPngVersionSo(name_, version_);
        completeFun_();
        return std::nullopt;
    }

    std::string name_;
    Value version_;
    Callback<> completeFun_;
    int writeFailures_ = 0;
};

}

bool FileLoader::checkPngVersion(std::string_view fileName, const Value& version) {
    const auto stored = LocalBackUp::getData({Backup::System, versionKey(fileName)});
    logDebug("the stored version of \"{}\" is {}", fileName, stored.toText());
    return stored.truthy() && stored.looselyEquals(version);
}

void FileLoader::addPngVersionSo(std::string_view fileName, const Value& version) {
    // The version is kept as text whatever kind of value was announced, which is why
    // checkPngVersion() compares loosely.
    LocalBackUp::setData({Backup::System, versionKey(fileName)}, version.toText());
}

bool FileLoader::checkFiles() {
    // Each call starts over with an empty queue and zeroed counts, so started_ matches exactly
    // what this queue holds.
    downloads_ = make<Queue>();
    started_ = completed_ = 0;
    auto& updated = UpdatedFiles::instance();
    for (const auto& [name, version] : updated.versions()) {
        if (UpdatedFiles::isParticleFile(name)) updated.addParticleDownload(name);
        auto update = make<FileUpdate>(name, version, Callback<>(this, [this] { onDownloaded(); }));
        if (update->isCurrent()) continue;
        downloads_->addQueue(std::move(update));
        ++started_;
    }
    return started_ > 0;
}

void FileLoader::commit() {
    if (!downloads_) checkFiles();
    // With an empty queue onDownloaded() would not be called, so the end has to be announced here.
    if (started_ == 0) return dispatchEvent(kComplete);
    downloads_->commit();
}

void FileLoader::onDownloaded() {
    // With 3 files started, the first two reports return here and the third sets the timer.
    if (++completed_ < started_) return;
    NetHooks::instance().gameClock().delayCall(this, kPauseAfterDownloads, [this] { dispatchEvent(kComplete); });
}

}
