/*
 * Shows the chronicle one page at a time and stores the page number for the next opening. With n
 * chapters achieved, pages 1 to n hold their texts and page n + 1 the chapter under way. The
 * arrows call turnTo, which stores the number and calls checkPage; that fills RHView and decides
 * which arrows show. A commit goes to the server, and on success the story is read again and the
 * same page number drawn anew.
 */
#include "screens/story/RaidHistoryPanel.h"

#include <cmath>

#include <fmt/core.h>

#include "net/LocalBackUp.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/story/IconHexagonChooser.h"
#include "ui/list/RichTextScroller.h"

namespace veyra {
namespace {

constexpr Point kCloseButton{578, 128};
constexpr Point kLeftArrow{36, 480};
constexpr Point kRightArrow{604, 480};
constexpr Point kOverviewButton{320, 836};
constexpr Rect kText{80, 200, 480, 500};

}

/// The chronicle's page and the arrows that turn it.
class RHView : public QMSprite {
public:
    RHView(Callback<> onLeft, Callback<> onRight) : onLeft_(std::move(onLeft)), onRight_(std::move(onRight)) {}

    /// A page of an achieved chapter's text.
    void setTextUI(const std::string& title, const std::string& story);
    /// The page of the chapter under way, whose seal commits it.
    void setProcessUI(const StoryLineModel& chapter, Callback<> onCommit);

    Ref<QMGameButton> leftBtn;
    Ref<QMGameButton> rightBtn;
    /// The chapter under way, while its page shows.
    Ref<IconHexagonChooser> iconHexagonChooser;

protected:
    void init() override;

private:
    Callback<> onLeft_;
    Callback<> onRight_;
    Ref<QMSprite> content_;
};

void RHView::init() {
    // Turning a page replaces only the children of content_, so the arrows beside it stay in
    // place.
    content_ = addSprite();
    leftBtn = addGameButton("arrows", kLeftArrow, [this] { onLeft_(); }, {.needProvit = true});
    leftBtn->setName("previousPage");
    rightBtn = addGameButton("arrows", kRightArrow, [this] { onRight_(); }, {.needProvit = true});
    rightBtn->setName("nextPage");
    // Both arrows use the same picture, mirrored here for the right side.
    rightBtn->setScaleX(-1);
}

void RHView::setProcessUI(const StoryLineModel& chapter, Callback<> onCommit) {
    content_->releaseChild();
    iconHexagonChooser = content_->addChild(make<IconHexagonChooser>(chapter, std::move(onCommit)));
}

void RHView::setTextUI(const std::string& title, const std::string& story) {
    content_->releaseChild();
    // Without this the member would still refer to the chapter page just taken down.
    iconHexagonChooser.reset();
    // An empty story leaves the page blank, without even its title.
    if (story.empty()) return;
    const auto page = make<RichTextScroller>(kText.size(), kText.width, HtmlOptions{.condenseWhite = true});
    // The title stands over the story after an empty line, in the same face, size and colour.
    page->setHtml(fmt::format("<FONT FACE='微软雅黑' COLOR='#000000'>{}<br/><br/>{}</FONT>", title, story));
    content_->addChild(page, kText.origin());
}

void RaidHistoryPanel::init() {
    story_ = RHModel::checkData();
    // Only a whole page number is taken: anything else stored there is not a page this panel wrote.
    if (const auto stored = LocalBackUp::getData(backup::StoryPage);
        stored.isNumber() && std::trunc(stored.toNumber()) == stored.toNumber())
        page_ = std::max(1, stored.toInt());

    addImage("icon_background", kDesignCenter, {.isRePivot = true});
    // The arrows read page_ when they are tapped, so they step from the page that shows then.
    rhView_ = addChild(
        make<RHView>(Callback<>(this, [this] { turnTo(page_ - 1); }), Callback<>(this, [this] { turnTo(page_ + 1); })));
    addGameButton("close", kCloseButton, [this] { onBack(); }, {.needProvit = true});
    addButton("btn_blue_111_45", kOverviewButton, [this] { openPanelWith(PanelRemark::ROLE_REWARD_PANEL, story_); },
              {.border = "btn_border_133_62", .caption = "zonglan"});
    checkPage();
}

void RaidHistoryPanel::turnTo(int page) {
    page_ = page;
    LocalBackUp::setData(backup::StoryPage, page_);
    checkPage();
}

void RaidHistoryPanel::checkPage() {
    // Pages count from 1 and the vector from 0: with three chapters achieved, page 3 reads index 2
    // and page 4 falls through to the chapter under way. The index can't go below 0, as init holds
    // page_ at 1 or more and the left arrow is hidden on page 1.
    const bool achieved = page_ <= std::ssize(story_.achieved);
    if (achieved) {
        const auto& chapter = story_.achieved[page_ - 1];
        rhView_->setTextUI(chapter.title, chapter.story);
    } else if (story_.underway) {
        rhView_->setProcessUI(*story_.underway, Callback<>(this, [this] { commitChapter(); }));
    }
    rhView_->leftBtn->setVisible(page_ > 1);
    rhView_->rightBtn->setVisible(achieved);
}

void RaidHistoryPanel::commitChapter() {
    send(VeyraRpcTypes::BR_Type_Pve_StoryLine, {{"propId", story_.underway->id}}, [this](const Value& result) {
        // A refused commit leaves story and page as they were.
        if (!result.truthy()) return;
        // checkPage draws from story_, so the progress must be read again before it runs.
        story_ = RHModel::checkData();
        checkPage();
    });
    // Raised whatever the server's result turns out to be.
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

}
