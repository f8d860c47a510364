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
    const auto loader = make<PngLoader>(std::vector{name_}, AtlasKind::Png, /*needScale=*/false);
    if (ahead_) loader->decodeAhead(std::exchange(ahead_, nullptr));
    loader->addEventListener(kComplete, this, &SkeletonLoader::finish);
    loader->commit();
}

void SkeletonLoader::finish() {
    if (!SkeletonManager::instance().getSkeletonData(name_)) {
        if (const auto error = readDescriptions()) {
            logWarning("{}", error->message);
            logMissing("skeleton", name_);
        }
    }
    auto& line = singleton<WaitingLoaders>().line;
    line.pop_front();
    if (!line.empty()) line.front()->load();
    dispatchEvent(kComplete);
}

std::optional<Error> SkeletonLoader::readDescriptions() const {
    const std::string folder = "assets/skeleton/" + name_ + "/";
    const std::string skeletonFile = name_ + "_skeleton.json";
    const std::string atlasFile = name_ + "_texture.json";

    const auto skeletonText = DataLoader::load(skeletonFile, folder);
    if (!skeletonText) return skeletonText.error();
    auto data = SkeletonData::parse(*skeletonText, skeletonFile);
    if (!data) return data.error();

    const auto picture = QMGame::assetManager().getTexture(name_);
    if (!picture) return Error{name_ + ".png: not loaded"};
    const auto atlasText = DataLoader::load(atlasFile, folder);
    if (!atlasText) return atlasText.error();
    auto atlas = TextureAtlas::fromJson(*picture, *atlasText, atlasFile);
    if (!atlas) return atlas.error();

    SkeletonManager::instance().addSkeleton(name_, std::move(*data), *atlas);
    return std::nullopt;
}

}
