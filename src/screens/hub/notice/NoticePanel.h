#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class NoticeData;

/// The notice board: a list of banners, each of which opens its notice in the list's place.
class NoticePanel : public ActivePanel {
public:
    NoticePanel() : ActivePanel({.pngs = {"notice"}}) {}

    void showNotify() override;

protected:
    void init() override;
    void registeAnimation() override { smallToBig(board_); }

private:
    void showNotice(const NoticeData& notice);
    void showList();

    Ref<QMSprite> board_;
    Ref<QMSprite> list_;
    Ref<QMSprite> page_;
};

}
