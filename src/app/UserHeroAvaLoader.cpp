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
    for (const auto& name : names_) {
        const auto loader = make<SkeletonLoader>(name, /*needSign=*/true);
        loader->decodeAhead(ahead);
        addQueue(loader);
    }
    ahead->begin();
    addQueue(this, [this] { complete(); });
    Queue::commit();
}

void UserHeroAvaLoader::complete() {
    lock_.giveBack();
}

}
