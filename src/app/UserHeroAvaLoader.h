#pragma once

#include "net/LoadingLock.h"
#include "support/Queue.h"

namespace veyra {

/// The start-up step that loads the skeletons of the player's heroes behind the loading indicator.
class UserHeroAvaLoader : public Queue {
public:
    ~UserHeroAvaLoader() override { lock_.giveBack(); }

    void commit() override;

private:
    LoadingLock lock_;
};

}
