#pragma once

#include "display/Touch.h"
#include "ui/primitives/QMQuad.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// A row of title buttons over an area that shows one content at a time. A tap on a title or a swipe across the area
/// changes it. While a swipe is under way, a cover over the area keeps any other touch from its content. Call
/// initTitle(), then initCon(). The contents stay the caller's: releasing the tabs takes them out, and the caller
/// releases them.
class ActiveTab : public QMSprite {
public:
    /// Each title is the name of its button, and its picture unless `pictures` names another for it. The position,
    /// cut to whole units, is the centre of the first.
    void initTitle(const std::vector<std::string>& titles, Point position,
                   const std::vector<std::string>& pictures = {});
    /// One content for each title, placed in the tabs' own coordinates. Shows the first.
    void initCon(std::vector<Ref<DisplayObject>> contents, const Rect& area, bool isclipRect = true);

    int currentIndex() const { return currentIndex_; }
    /// An unknown title keeps the current tab.
    void setIndexByTitle(std::string_view title);

    void onRelease() override;

private:
    void select(int index);
    void onSwipe(const TouchEvent& touch);

    std::vector<std::string> titles_;
    std::vector<Ref<DisplayObject>> contents_;
    Ref<QMSprite> contentArea_;
    Ref<QMQuad> blocker_;
    int currentIndex_ = 0;
    /// Where the touch began, in device pixels.
    double swipeStart_ = 0;
};

}
