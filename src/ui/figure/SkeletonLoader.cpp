#include "ui/figure/SkeletonLoader.h"

#include "net/loader/DataLoader.h"
#include "support/Log.h"
#include "support/Singleton.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"
#include "ui/figure/SkeletonManager.h"

namespace veyra {
namespace {

struct WaitingLoaders {
    std::deque<Ref<SkeletonLoader>> line;  ///< The first is the one that is loading.
};

std::string folderOf(const std::string& name) {
    return "assets/skeleton/" + name + "/";
}

/// What can't be read is left out: its figures show nothing, but still complete.
void report(const std::optional<Error>& error, std::string_view name) {
    if (!error) return;
    logWarning("{}", error->message);
    logMissing("skeleton", name);
}

}

void SkeletonLoader::commit() {
    auto& line = singleton<WaitingLoaders>().line;
    line.push_back(refOf(this));
    if (line.size() == 1) load();
}

void SkeletonLoader::decodeAhead(const Ref<DecodeAhead>& ahead) {
    ahead->add(name_, AtlasKind::Png);
    ahead_ = ahead;
}

void SkeletonLoader::load() {
    // Only looked into here, not made: the cache's clock starts when the first skeleton comes.
    const auto* manager = existingSingleton<SkeletonManager>();
    if (!manager || !manager->getSkeletonData(name_)) startReadingSkeleton();
    const auto loader = make<PngLoader>(std::vector{name_}, AtlasKind::Png, /*needScale=*/false);
    if (ahead_) loader->decodeAhead(std::exchange(ahead_, nullptr));
    loader->addEventListener(kComplete, this, &SkeletonLoader::finish);
    loader->commit();
}

// The skeleton and its atlas are cached apart, and only what the cache lacks is read.
void SkeletonLoader::finish() {
    auto& manager = SkeletonManager::instance();
    if (!manager.getSkeletonData(name_)) report(readSkeleton(), name_);
    if (!manager.getTextureData(name_)) report(readAtlas(), name_);
    auto& line = singleton<WaitingLoaders>().line;
    line.pop_front();
    if (!line.empty()) line.front()->load();
    if (needSign_) manager.sign(name_);
    dispatchEvent(kComplete);
}

void SkeletonLoader::startReadingSkeleton() {
    // The file is found here, since the thread touches no service.
    const std::string file = name_ + "_skeleton.json";
    skeleton_ = std::async(std::launch::async, [text = DataLoader::load(file, folderOf(name_)), file] {
        return text ? SkeletonData::parse(*text, file) : Result<SkeletonData>(text.error());
    });
}

std::optional<Error> SkeletonLoader::readSkeleton() {
    if (!skeleton_.valid()) startReadingSkeleton();
    auto data = skeleton_.get();
    if (!data) return data.error();
    SkeletonManager::instance().addSkeletonData(name_, std::move(*data));
    return std::nullopt;
}

std::optional<Error> SkeletonLoader::readAtlas() const {
    const std::string file = name_ + "_texture.json";
    const auto picture = QMGame::assetManager().getTexture(name_);
    if (!picture) return Error{name_ + ".png: not loaded"};
    const auto text = DataLoader::load(file, folderOf(name_));
    if (!text) return text.error();
    auto atlas = TextureAtlas::fromJson(*picture, *text, file);
    if (!atlas) return atlas.error();
    SkeletonManager::instance().addTextureData(name_, *atlas);
    return std::nullopt;
}

}
