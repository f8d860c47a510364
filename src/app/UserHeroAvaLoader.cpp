#include "app/UserHeroAvaLoader.h"

#include "model/DataHelper.h"
#include "ui/figure/SkeletonLoader.h"

namespace veyra {

void UserHeroAvaLoader::commit() {
    lock_.take();
    for (const auto& name : DataHelper::getHeroAvaList()) addQueue(make<SkeletonLoader>(name));
    addQueue(this, [this] { lock_.giveBack(); });
    Queue::commit();
}

}
