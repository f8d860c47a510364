#include "app/UserHeroAvaLoader.h"

#include "model/DataHelper.h"
#include "ui/assets/PngLoader.h"
#include "ui/figure/SkeletonLoader.h"

namespace veyra {

void UserHeroAvaLoader::commit() {
    lock_.take();
    // The heroes' pictures are decoded several at once; the skeletons are still built one after another.
    const auto ahead = make<DecodeAhead>();
    for (const auto& name : DataHelper::getHeroAvaList()) {
        const auto loader = make<SkeletonLoader>(name, /*needSign=*/true);
        loader->decodeAhead(ahead);
        addQueue(loader);
    }
    ahead->begin();
    addQueue(this, [this] { lock_.giveBack(); });
    Queue::commit();
}

}
