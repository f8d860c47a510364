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

void RaidHistoryPanel::init() {
    story_ = RHModel::checkData();
    // Only a whole page number is taken: anything else stored there is not a page this panel wrote.
    if (const auto stored = LocalBackUp::getData(backup::StoryPage);
        stored.isNumber() && std::trunc(stored.toNumber()) == stored.toNumber())
        page_ = std::max(1, stored.toInt());

    addImage("icon_background", kDesignCenter, {.centered = true});
    content_ = addSprite();
    addGameButton("close", kCloseButton, [this] { onBack(); }, {.needProvit = true});
    leftBtn_ = addGameButton("arrows", kLeftArrow, [this] { turnTo(page_ - 1); }, {.needProvit = true});
    leftBtn_->setName("previousPage");
    rightBtn_ = addGameButton("arrows", kRightArrow, [this] { turnTo(page_ + 1); }, {.needProvit = true});
    rightBtn_->setName("nextPage");
    rightBtn_->setScaleX(-1);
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
    const bool achieved = page_ <= std::ssize(story_.achieved);
    if (achieved) {
        setTextUI(story_.achieved[page_ - 1]);
    } else if (story_.underway) {
        setProcessUI(*story_.underway);
    }
    leftBtn_->setVisible(page_ > 1);
    rightBtn_->setVisible(achieved);
}

void RaidHistoryPanel::setProcessUI(const StoryLineModel& chapter) {
    content_->releaseChild();
    const auto iconHexagonChooser = make<IconHexagonChooser>(chapter, Callback<>(this, [this] { commitChapter(); }));
    content_->addChild(iconHexagonChooser);
}

void RaidHistoryPanel::setTextUI(const StoryLineModel& chapter) {
    content_->releaseChild();
    if (chapter.story.empty()) return;
    const auto page = make<RichTextScroller>(kText.size(), kText.width, HtmlOptions{.condenseWhite = true});
    page->setHtml(
        // The title in bold stands as the page's heading, in the size and colour of the story.
        fmt::format("<FONT FACE='微软雅黑' COLOR='#000000'><B>{}</B><br/><br/>{}</FONT>", chapter.title,
                    chapter.story));
    content_->addChild(page, kText.origin());
}

void RaidHistoryPanel::commitChapter() {
    send(VeyraRpcTypes::BR_Type_Pve_StoryLine, {{"propId", story_.underway->id}}, [this](const Value& result) {
        if (!result.truthy()) return;
        story_ = RHModel::checkData();
        checkPage();
    });
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}

}
