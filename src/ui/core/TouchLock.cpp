/*
 * Each lock lowers the stage's touch count by one and raises it again when it is given back.
 * Copies share one Hold by reference, while a group keeps weak references, so it can end its locks
 * without keeping them alive.
 */
#include "ui/core/TouchLock.h"

#include "ui/core/QMGame.h"
#include "ui/core/QMGameStage.h"

namespace veyra {

class TouchLock::Hold {
public:
    explicit Hold(std::string_view remark) : stage_(refOf(&QMGame::gameStage())), remark_(remark) {
        QMGame::gameStage().setTouchable(false, remark_);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { giveBack(); }

    // Emptying stage_ first makes a second call do nothing, so the destructor can't raise the
    // count again after unlock().
    void giveBack() {
        if (const auto stage = std::exchange(stage_, {}).lock()) stage->setTouchable(true, remark_);
    }

    bool held() const { return !stage_.expired(); }

private:
    WeakRef<QMGameStage> stage_;
    std::string remark_;
};

TouchLock::TouchLock(std::string_view remark) : hold_(make<Hold>(remark)) {}

void TouchLock::unlock() {
    if (hold_) hold_->giveBack();
}

bool TouchLock::held() const {
    return hold_ && hold_->held();
}

TouchLock TouchLock::Group::lock(std::string_view remark) {
    // Sweeps out holds whose last copy has gone, so the list doesn't grow with every lock.
    std::erase_if(holds_, [](const auto& hold) { return hold.expired(); });
    TouchLock lock(remark);
    holds_.push_back(lock.hold_);
    return lock;
}

void TouchLock::Group::unlockAll() {
    for (const auto& weak : std::exchange(holds_, {})) {
        if (const auto hold = weak.lock()) hold->giveBack();
    }
}

}
