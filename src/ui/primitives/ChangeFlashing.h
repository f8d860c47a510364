#pragma once

#include <memory>

#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

/// Shows images, quads or texts in turn, backwards through their list, fading from one to the next. It shows copies,
/// so a change to one of them appears at its next turn or with updateList().
class ChangeFlashing : public QMQuadBatch {
public:
    using List = std::vector<Ref<DisplayObject>>;
    /// A list that the screen keeps too: the cycle reorders it in place, so the screen reads the one on show first.
    using SharedList = std::shared_ptr<List>;

    explicit ChangeFlashing(List list) : ChangeFlashing(std::make_shared<List>(std::move(list))) {}
    explicit ChangeFlashing(SharedList list) { updateList(std::move(list)); }

    /// Shows the first of the new list. A cycle that is running goes on.
    void updateList(List list) { updateList(std::make_shared<List>(std::move(list))); }
    void updateList(SharedList list);
    /// The one on show is the first.
    const List& list() const { return *list_; }

    /// Starts the cycle.
    void changeProp();
    /// Stops it where it is.
    void stopFlashing();

private:
    void showFirst();
    void showNext();

    SharedList list_;
};

}
