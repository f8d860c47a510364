/*
 * Builds the notice board: it picks the rows of the table "notice" that the platform may see,
 * lists their banners, and swaps that list for one opened notice and back. A tap travels from the
 * row to its chooser as NOTICE_TOUCH, where the panel hears it, hides the list and puts a page for
 * that notice into tempSpr_. The page's NOTICE_BACK undoes this. The list is only hidden
 * meanwhile, never rebuilt.
 */
#include "screens/hub/notice/NoticePanel.h"

#include <algorithm>

#include "config/GameData.h"
#include "net/LoginRecord.h"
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
// Spans x 90 to 550, so its middle is 320, in line with the banner and the back button. It ends at
// y 452, 10 above the text, which runs from 462 to 702.
constexpr Rect kTitleBox{90, 410, 460, 42};
constexpr Point kTextAt{90, 462};
constexpr Size kTextSize{460, 240};
constexpr Point kBackAt{320, 752};

}

struct NoticeTouch : Event {
    NoticeModel notice;
};

class NoticeView : public ListRow<NoticeModel> {
public:
    /// Raised on the list with the notice whose banner was tapped.
    static constexpr EventType<NoticeTouch> NOTICE_TOUCH{"NOTICE_TOUCH"};

    using ListRow::ListRow;

protected:
    void init() override {
        icon_ =
            setViewBtn("banner", config.icon, {itemWidth() / 2, itemHeight() / 2}, [this] { touchHandler(); }).image;
    }

private:
    /// A touch has ended on the banner.
    void touchHandler() { onIcon(); }

    void onIcon() {
        // The event is raised on the chooser, not on the row, because the panel listens there once
        // for the whole list. A row without a chooser drops the tap.
        if (const auto chooser = parentChooser()) chooser->dispatchEvent(NOTICE_TOUCH, {.notice = config});
    }

    /// The banner.
    Ref<QMImage> icon_;
};

/// One notice: its banner, its title and its text, with a button back to the list.
class NoticeSpr : public QMSprite {
public:
    static constexpr EventType<> NOTICE_BACK{"NOTICE_BACK"};

    // Takes the notice by value, so the page keeps its own copy and doesn't depend on the row or
    // the event it came from.
    explicit NoticeSpr(NoticeModel nml) : nml_(std::move(nml)) {}

private:
    void init() override {
        QMSprite::init();
        icon_ = addImage(nml_.icon, kBannerAt, {.isRePivot = true});
        name_ = addText(nml_.name, kTitleBox, {.size = 30, .hAlign = HAlign::Left});
        initDesChooser();
        backBtn_ = addButton("btn_blue_88_45", kBackAt, [this] { onBack(); }, {.caption = "fanhui"});
    }

    /// Asks the board for the list again.
    void onBack() { dispatchEventWith(NOTICE_BACK); }

    void initDesChooser() {
        addChild(make<RichTextScroller>(kTextSize, kTextSize.width, HtmlOptions{}, "DeclareView"), kTextAt)
            ->setHtml(nml_.html());
    }

    NoticeModel nml_;
    Ref<QMImage> icon_;
    Ref<QMQuadText> name_;
    Ref<QMButton> backBtn_;
};

std::vector<NoticeModel> NoticePanel::getNoticeData(std::string_view platform) {
    const auto names = [](const Value& list) {
        std::vector<std::string> codes;
        for (const auto& code : list.items()) codes.push_back(code.toText());
        return codes;
    };
    std::vector<NoticeModel> notices;
    for (const auto& row : GameData::getItems("notice")) {
        const auto allowed = names(row["whiteList"]);
        // The black list counts only when the white list is empty. With white list {a} and black
        // list {a}, platform a still sees the row and b doesn't; with both empty, everyone sees
        // it.
        const bool shows = !allowed.empty() ? std::ranges::count(allowed, platform) > 0
                                            : std::ranges::count(names(row["blackList"]), platform) == 0;
        if (shows) notices.emplace_back(row);
    }
    return notices;
}

void NoticePanel::init() {
    if (auto* world = parentWorld()) world->setBg({Hellfire::instance()});
    noticeSpr_ = addSprite();
    noticeSpr_->addImage("noticeBgChain", kChainsAt);
    noticeSpr_->addImage("noticeBg", kBoardAt);
    closeBtn_ = noticeSpr_->addButton("noticeCloseBtn", kCloseAt, [this] { onBack(); });
    tempSpr_ = noticeSpr_->addSprite();
    initNoticeChooser();
}

void NoticePanel::initNoticeChooser() {
    const auto noticeChooser = make<ScrollList<NoticeView>>(kList, getNoticeData(LoginRecord::instance().platForm));
    // A plain pointer into the list, which owns the chooser; noticeScroll_ keeps the list, and so
    // the pointer, alive.
    noticeChooser_ = &noticeChooser->chooser();
    noticeChooser_->addEventListener(NoticeView::NOTICE_TOUCH, this,
                                     [this](const NoticeTouch& touch) { onNoticeTouch(touch.notice); });
    noticeScroll_ = noticeSpr_->addChild(noticeChooser, kListAt);
}

void NoticePanel::showNotify() {
    playPanelDownSE();
    ActivePanel::showNotify();
}

void NoticePanel::onNoticeTouch(const NoticeModel& notice) {
    // Clears the place first, so that no more than one notice is open at a time.
    removeSpr();
    noticeScroll_->setVisible(false);
    decSpr_ = tempSpr_->addChild(make<NoticeSpr>(notice));
    decSpr_->addEventListener(NoticeSpr::NOTICE_BACK, this, [this] { onNoticeBack(); });
}

void NoticePanel::onNoticeBack() {
    removeSpr();
    noticeScroll_->setVisible(true);
}

void NoticePanel::onRelease() {
    // Both members are null until init has run, and removeSpr uses tempSpr_ unchecked, hence the
    // tests. The base's release comes last, after the panel has finished with its children.
    if (tempSpr_) removeSpr();
    if (noticeChooser_) noticeChooser_->removeEventListener(NoticeView::NOTICE_TOUCH, this);
    ActivePanel::onRelease();
}

void NoticePanel::removeSpr() {
    // The page is held twice, as a child of tempSpr_ and by decSpr_, so both have to let go of it.
    tempSpr_->releaseChild();
    decSpr_.reset();
}

}
