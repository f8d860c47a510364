#pragma once

#include <string_view>
#include <vector>

#include "support/Object.h"

namespace veyra {

/// Keeps the whole screen from taking touches. Copies share one lock, which is given back by unlock() or with the last
/// copy, so it can be a member or ride in a lambda. Screens take theirs from QMSprite::lockTouch().
class TouchLock {
public:
    class Group;

    /// Holds nothing.
    TouchLock() = default;
    /// The remark labels the debug output.
    explicit TouchLock(std::string_view remark);

    void unlock();
    bool held() const;

private:
    class Hold;

    Ref<Hold> hold_;
};

/// The locks that one holder has taken. Whoever has the copies, none of them outlasts the group.
class TouchLock::Group {
public:
    Group() = default;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    ~Group() { unlockAll(); }

    TouchLock lock(std::string_view remark);
    void unlockAll();

private:
    std::vector<WeakRef<Hold>> holds_;
};

}
