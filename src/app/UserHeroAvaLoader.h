#pragma once

#include <string>
#include <vector>

#include "net/LoadingLock.h"
#include "support/Queue.h"

namespace veyra {

/// The start-up step that loads the skeletons of the player's heroes behind the loading indicator.
class UserHeroAvaLoader : public IQueue {
public:
    ~UserHeroAvaLoader() override { lock_.giveBack(); }

    void commit() override;
    /// Its last step: the touch lock and the loading indicator go, and the step announces kComplete.
    void complete();

    /// The skeletons that it loads, one for each the player's heroes show, in the order of the heroes.
    const std::vector<std::string>& names() const { return names_; }

private:
    LoadingLock lock_;
    std::vector<std::string> names_;
    /// One skeleton after another, then complete().
    Ref<Queue> loaders_;
};

}
