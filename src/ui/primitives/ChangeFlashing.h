#pragma once

#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

/// Shows images, quads or texts in turn, backwards through their list, fading from one to the next. It shows copies,
/// so a change to one of them appears at its next turn or with updateList().
class ChangeFlashing : public QMQuadBatch {
public:
    using List = std::vector<Ref<DisplayObject>>;

    explicit ChangeFlashing(List list) { updateList(std::move(list)); }

    /// Shows the first of the new list. A cycle that is running goes on.
    void updateList(List list);
    /// The one on show is the first.
    const List& list() const { return list_; }

    /// Starts the cycle.
    void changeProp();
    /// Stops it where it is.
    void stopFlashing();

private:
    void showFirst();
    void showNext();

    List list_;
};

}
