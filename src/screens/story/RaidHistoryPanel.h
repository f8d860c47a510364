#pragma once

#include "screens/story/RHModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The chronicle: a page for each chapter achieved, then the chapter under way. It opens where the role left it.
class RaidHistoryPanel : public ActivePanel {
public:
    RaidHistoryPanel() : ActivePanel({.pngs = {"raidHistory"}, ._blackQuad = true}) {}

protected:
    void init() override;

private:
    void turnTo(int page);
    void checkPage();
    /// A page of an achieved chapter's text, and the page of the chapter under way.
    void setTextUI(const StoryLineModel& chapter);
    void setProcessUI(const StoryLineModel& chapter);
    void commitChapter();

    RHModel story_;
    /// From 1.
    int page_ = 1;
    Ref<QMSprite> content_;
    Ref<QMGameButton> leftBtn_;
    Ref<QMGameButton> rightBtn_;
};

}
