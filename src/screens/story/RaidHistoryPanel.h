#pragma once

#include "screens/story/RHModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class RHView;

/// The chronicle: a page for each chapter achieved, then the chapter under way. It opens where the role left it.
class RaidHistoryPanel : public ActivePanel {
public:
    RaidHistoryPanel() : ActivePanel({.pngs = {"raidHistory"}, ._blackQuad = true}) {}

protected:
    void init() override;

private:
    void turnTo(int page);
    void checkPage();
    void commitChapter();

    RHModel story_;
    /// From 1.
    int page_ = 1;
    Ref<RHView> rhView_;
};

}
