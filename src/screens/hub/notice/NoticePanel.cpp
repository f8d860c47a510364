#include "screens/hub/notice/NoticePanel.h"

#include "net/LoginRecord.h"
#include "screens/hub/notice/NoticeData.h"
#include "ui/list/RichTextScroller.h"
#include "ui/particle/Hellfire.h"

namespace veyra {
namespace {
constexpr Point kChainsAt{120, 56};
constexpr Point kBoardAt{40, 160};
constexpr Point kCloseAt{574, 192};
constexpr Point kListAt{82, 266};
constexpr ListLayout kList{.size = {475, 507}, .item = {475, 160}};

constexpr Point kBannerAt{320, 326};
constexpr Rect kTitleBox{90, 410, 460, 42};
constexpr Point kTextAt{90, 462};
constexpr Size kTextSize{460, 240};
constexpr Point kBackAt{320, 752};

class NoticeView : public ListRow<NoticeData> {
public:
    using ListRow::ListRow;

protected:
    void init() override {
        setViewBtn("banner", config.icon, {itemWidth() / 2, itemHeight() / 2}, [this] { dispatchClickEvent(); });
    }
};
}

void NoticePanel::init() {
    if (auto* world = parentWorld()) world->setBg({Hellfire::instance()});
    board_ = addSprite();
    board_->addImage("noticeBgChain", kChainsAt);
    board_->addImage("noticeBg", kBoardAt);
    board_->addButton("noticeCloseBtn", kCloseAt, [this] { onBack(); });
    page_ = board_->addSprite();

    const auto list = make<ScrollList<NoticeView>>(kList, NoticeData::forPlatform(LoginRecord::instance().platForm));
    list->onClick(this, [this](const NoticeData& notice) { showNotice(notice); });
    list_ = board_->addChild(list, kListAt);
}

void NoticePanel::showNotify() {
    playPanelDownSE();
    ActivePanel::showNotify();
}

void NoticePanel::showNotice(const NoticeData& notice) {
    list_->setVisible(false);
    page_->releaseChildren();
    page_->addImage(notice.icon, kBannerAt, {.centered = true});
    page_->addText(notice.name, kTitleBox, {.size = 30, .hAlign = HAlign::Left, .stroke = true});
    page_->addChild(make<RichTextScroller>(kTextSize, kTextSize.width), kTextAt)->setHtml(notice.html());
    page_->addButton("btn_blue_88_45", kBackAt, [this] { showList(); },
                     {.border = "btn_border_107_62", .caption = "fanhui"});
}

void NoticePanel::showList() {
    page_->releaseChildren();
    list_->setVisible(true);
}

}
