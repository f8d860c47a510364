#pragma once

#include <algorithm>
#include <vector>

#include "support/Callback.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// Something that a world could show in a row with others: it loads on commit() and calls back, and lets go of what
/// it holds on release().
class IListShow {
public:
    virtual void commit(Callback<> onDone) = 0;
    virtual void release() = 0;

protected:
    IListShow() = default;
    IListShow(const IListShow&) = default;
    IListShow& operator=(const IListShow&) = default;
    ~IListShow() = default;
};

/// Gathers such things, each once, while it is idle. It never runs them and is never put on show, so what it holds
/// has no effect on the screen.
class ActiveSprite : public QMSprite {
public:
    void push(const Ref<IListShow>& item) {
        if (item && !running_ && std::ranges::find(items_, item) == items_.end()) items_.push_back(item);
    }
    const std::vector<Ref<IListShow>>& items() const { return items_; }
    bool running() const { return running_; }

private:
    std::vector<Ref<IListShow>> items_;
    bool running_ = false;
};

}
