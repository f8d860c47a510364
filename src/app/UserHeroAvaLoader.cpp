#include "app/UserHeroAvaLoader.h"

#include "model/DataHelper.h"
#include "ui/assets/PngLoader.h"
#include "ui/figure/SkeletonLoader.h"

namespace veyra {

void UserHeroAvaLoader::commit() {
    lock_.take();
    // The heroes' pictures are decoded several at once; the skeletons are still built one after another.
    const auto ahead = make<DecodeAhead>();
    names_ = DataHelper::getHeroAvaList();
    loaders_ = make<Queue>();
    for (const auto& name : names_) {
        const auto loader = make<SkeletonLoader>(name, /*needSign=*/true);
        loader->decodeAhead(ahead);
        loaders_->addQueue(loader);
    }
    ahead->begin();
    loaders_->addQueue(this, [this] { complete(); });
    loaders_->commit();
}

void UserHeroAvaLoader::complete() {
    lock_.giveBack();
    dispatchEvent(kComplete);
}

}
