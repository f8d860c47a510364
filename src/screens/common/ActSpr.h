#pragma once

#include "ui/primitives/QMSprite.h"
#include "ui/screen/ActiveWorld.h"

namespace veyra {

/// An activity page. It builds itself in init() and is shown by a host, which calls release() once before it removes
/// the page; from then on the page hears no data change, touch or timer.
class ActSpr : public QMSprite {
public:
    void onRelease() override;

protected:
    /// Follows a section of the player's state on the world that is current now.
    void followData(std::string_view section, std::function<void()> onChange);
    /// Hears the end of every touch on the stage, until the page is released.
    void followStageEnded(std::function<void()> onEnded);

private:
    WeakRef<ActiveWorld> world_;
};

/// The one page that a host shows. The host clears it in its own onRelease(), before its other children go.
class ActPageHost {
public:
    explicit ActPageHost(QMSprite& container) : container_(&container) {}

    void show(Ref<ActSpr> page);
    void clear();
    const Ref<ActSpr>& page() const { return page_; }

private:
    QMSprite* container_;
    Ref<ActSpr> page_;
};

}
