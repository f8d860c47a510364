#pragma once

#include "screens/hub/notice/NoticeData.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class NoticeSpr;
class NoticeView;
template <class Row>
class Chooser;
class QMButton;

/// The notice board: a list of banners, each of which opens its notice in the list's place.
class NoticePanel : public ActivePanel {
public:
    NoticePanel() : ActivePanel({.pngs = {"notice"}}) {}

    /// The notices for that platform code, in the table's order: a row with a white list shows only where it names
    /// the platform, else one with a black list everywhere but where that names it.
    static std::vector<NoticeModel> getNoticeData(std::string_view platform);

    void showNotify() override;
    /// The world's way back; the close button takes it.
    using ActivePanel::onBack;

protected:
    void init() override;
    void registeAnimation() override { smallToBig(noticeSpr_); }
    /// The notice on show goes, and the list is no longer heard.
    void onRelease() override;

private:
    void initNoticeChooser();
    /// The list gives way to the notice, and keeps its scroll for the way back.
    void onNoticeTouch(const NoticeModel& notice);
    void onNoticeBack();
    void removeSpr();

    Ref<QMSprite> noticeSpr_;
    Chooser<NoticeView>* noticeChooser_ = nullptr;
    Ref<QMSprite> noticeScroll_;
    Ref<QMButton> closeBtn_;
    /// Holds the notice on show, if any.
    Ref<QMSprite> tempSpr_;
    Ref<NoticeSpr> decSpr_;
};

}
