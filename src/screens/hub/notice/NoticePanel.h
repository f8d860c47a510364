#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class NoticeModel;
class NoticeSpr;
class QMButton;

/// The notice board: a list of banners, each of which opens its notice in the list's place.
class NoticePanel : public ActivePanel {
public:
    NoticePanel() : ActivePanel({.pngs = {"notice"}}) {}

    void showNotify() override;

protected:
    void init() override;
    void registeAnimation() override { smallToBig(noticeSpr_); }

private:
    void initNoticeChooser();
    /// The list gives way to the notice, and keeps its scroll for the way back.
    void onNoticeTouch(const NoticeModel& notice);
    void onNoticeBack();
    void removeSpr();

    Ref<QMSprite> noticeSpr_;
    Ref<QMSprite> noticeScroll_;
    Ref<QMButton> closeBtn_;
    /// Holds the notice on show, if any.
    Ref<QMSprite> tempSpr_;
};

}
