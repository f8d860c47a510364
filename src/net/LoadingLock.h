#pragma once

#include <utility>

#include "net/NetHooks.h"

namespace veyra {

/// One hold on the touch lock and the loading indicator, which can be neither taken nor given back twice.
class LoadingLock {
public:
    void take() {
        if (!std::exchange(held_, true)) NetHooks::instance().showLoading.emit();
    }

    void giveBack() {
        if (std::exchange(held_, false)) NetHooks::instance().removeLoading.emit();
    }

    bool held() const { return held_; }

private:
    bool held_ = false;
};

}
