/*
 * Shows the attribute book that suits a hero and spends one for each accepted tap. bookUpdata
 * picks the book and its gains from a fixed table by the hero's type and keeps them in members
 * that useBook and showProp read later, so a tap does nothing until it has found a book. useBook
 * checks the cap, sends the request and, on a truthy reply, refreshes the hint, plays the burst
 * and ends with showProp, which floats the gains one after another.
 */
#include "screens/hero/BookContainer.h"

#include <utility>

#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "protocol/ItemId.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/hero/GainLine.h"
#include "screens/hero/GrowUpPop.h"
#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/popup/PromptPop.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kBookAt{508, 570};
// Centred on kBookAt: half of 80 taken from 508 and 570 gives the corner 468, 530. Move the two
// together.
constexpr Rect kBookArea{468, 530, 80, 80};
constexpr Point kCountAt{508, 640};
/// The burst's top-left corner.
constexpr Point kBurstAt{82, 110};
/// In the box, which lies 85 below the screen's top: in the band over the growth buttons, where neither they nor the
/// bottom bar's raised Battle button cover it.
constexpr Rect kHint{120, 630, 400, 36};
constexpr int kBurstFps = 30;
constexpr double kClipScale = 1.2;
constexpr double kBurstScale = 2;
constexpr double kCountScale = 1.3;
// In seconds, as are the fade and the gain spacing: the hint stands for 2, then fades over 1.
constexpr double kHintHold = 2;
constexpr double kHintFade = 1;
constexpr double kGainSpacing = 0.5;
constexpr double kGainCenter = 320;
constexpr std::string_view kNeedLevel = "英雄需要更高等级";
constexpr std::string_view kHintOfRedraw = "addCrit";

using Gain = BookContainer::Gain;

/// What one book and one phase give a hero of each main attribute.
struct BookKind {
    std::string_view book;
    Gain first;
    Gain second;
    Gain phase;
    // A language id, not the text itself; hintLine looks it up.
    std::string_view hintEnd;
};

// Indexed by heroType, so the order of the entries is part of the data. A hero of type 1 uses
// AttributeBooks[1], gaining attack and defence with each book and dodge with a phase.
constexpr BookKind kKinds[] = {
    {itemId::AttributeBooks[0],
     {"green_attackPower", "+1"},
     {"green_hp", "+5"},
     {"green_tenacity", "+1"},
     "addTenacity"},
    {itemId::AttributeBooks[1],
     {"green_attackPower", "+1"},
     {"green_defence", "+1"},
     {"green_dodge", "+1"},
     "addDodge"},
    {itemId::AttributeBooks[2],
     {"green_attackPower", "+1"},
     {"green_magicPower", "+2"},
     {"green_crit", "+1"},
     "addCrit"},
};

// Null for a type outside the table, which callers have to check before they read an entry.
const BookKind* kindOf(const HeroModel& hero) {
    return hero.heroType >= 0 && hero.heroType < static_cast<int>(std::size(kKinds)) ? &kKinds[hero.heroType] : nullptr;
}

std::string hintLine(int books, std::string_view ending) {
    return Language::getTextFromId("useAgain") + std::to_string(books) + Language::getTextFromId(ending);
}

// The line is centred by its measured width, so it has to be built first: one 100 wide starts at
// 320 - 50 = 270.
void floatGain(const Gain& gain) {
    const auto line = gainLine(gain.picture, std::string(gain.amount));
    line->setX(kGainCenter - line->width() / 2);
    TipInfoPopup::instanse().showContent(line);
}

}

BookContainer::BookContainer(Ref<HeroModel> hero) : currentHero_(std::move(hero)) {}

void BookContainer::init() {
    setName("bookBox");
    bookIcon_ = addImage("bigIcon_67010", kBookAt, {.isRePivot = true});
    mcbook_ = addClip("mcbook2_", kBookAt, {.isRePivot = true});
    mcbook_->setScale(kClipScale);
    mcbook_->setTouchable(false);
    mcbook_->play();
    burst_ = addSprite();
    burst_->setTouchable(false);
    tf_BookNum_ = addGlyphs("+0", kCountAt, {.type = "green_book", .size = kCountScale, .algin = GlyphAlign::Center});
    bookQuad_ = addHitArea("attributeBook", kBookArea, [this] { useBook(); });
    eatInfo_ = addText("", kHint, {.size = 30});
    eatInfo_->setVisible(false);
    // Comes last because bookUpdata writes to the controls made above.
    if (currentHero_) bookUpdata(currentHero_);
}

void BookContainer::onRelease() {
    // The member is emptied before the clip is released, so nothing can reach the released clip
    // through it.
    if (const auto glow = std::exchange(mcbook_, nullptr)) glow->release();
    if (bookQuad_) bookQuad_->removeEventListener(kTouch, this);
    QMSprite::onRelease();
}

void BookContainer::bookUpdata(const Ref<HeroModel>& hero) {
    currentHero_ = hero;
    const auto* kind = hero ? kindOf(*hero) : nullptr;
    if (!kind) {
        logWarning("A hero of no known main attribute has no attribute book");
        return;
    }
    bookId_ = kind->book;
    propObj_1_ = kind->first;
    propObj_2_ = kind->second;
    propObj_3_ = kind->phase;
    bookIcon_->setPicture("bigIcon_" + bookId_);
    bookNum_ = DataHelper::getItemCount(bookId_);
    tf_BookNum_->setText("+" + std::to_string(bookNum_));
    // Picture, count and touch area go together, so a box without books offers nothing to tap.
    const bool shown = bookNum_ > 0;
    bookIcon_->setVisible(shown);
    tf_BookNum_->setVisible(shown);
    bookQuad_->setVisible(shown);
    if (!shown && mcbook_) {
        mcbook_->removeFromParent();
        mcbook_.reset();
    }
    // A redraw writes the line with the count of the last use, and always with the intelligence ending; a use writes
    // it afresh for the hero's attribute.
    eatInfo_->setText(hintLine(nextBookNum_, kHintOfRedraw));
    // Only the alpha is reset, not the visibility: a redraw doesn't bring up a hint that is
    // hidden.
    eatInfo_->setAlpha(1);
}

void BookContainer::useBook() {
    if (!currentHero_ || bookId_.empty()) return;
    // The count may have changed since the box was last drawn.
    bookNum_ = DataHelper::getItemCount(bookId_);
    // The cap counts all books the hero has used and grows with its level: at level 10 it is ten
    // times Book_Ratio. A hero exactly at the cap is refused.
    const int cap = currentHero_->lv() * StaticLibrary::Book_Ratio;
    if (currentHero_->bookNum >= cap || bookNum_ <= 0) {
        PromptPop::instance().showPromptPop(Language::getTextFromId(kNeedLevel));
        return;
    }
    // Maps book id to amount; one tap spends one book.
    Value books = Value::object();
    books.set(bookId_, 1);
    send(VeyraRpcTypes::HR_Type_UseBook, {{"hid", currentHero_->globalId}, {"bids", books}},
         [this](const Value& result) {
             if (!result.truthy()) return;
             QMGame::gameSound().playSE("se_chishu");
             NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
             // The hero's data event of the same reply has drawn the box again already.
             QMGame::juggler().removeTweens(eatInfo_.get());
             eatInfo_->setVisible(true);
             eatInfo_->setAlpha(1);
             // Taken from the hero as the reply left it: with the next phase at 20 books and 17
             // used, the hint says 3.
             nextBookNum_ = currentHero_->nextBookNum - currentHero_->bookNum;
             if (const auto* kind = kindOf(*currentHero_)) eatInfo_->setText(hintLine(nextBookNum_, kind->hintEnd));
             delayCall(kHintHold, [this] {
                 tween(eatInfo_, kHintFade).to(prop::alpha, 0.0).onComplete(this, [this] {
                     eatInfo_->setVisible(false);
                     eatInfo_->setAlpha(1);
                 });
             });
             // Each use has its burst; one still playing goes on to the end of its pass.
             const auto clip = burst_->addClip("shengji_", kBurstAt, {.fps = kBurstFps});
             clip->setScale(kBurstScale);
             clip->playOnce();
             showProp();
         });
}

void BookContainer::showProp() {
    // The stored gains belong to the last hero with a table entry, so they must not float for one
    // without.
    if (!kindOf(*currentHero_)) return;
    std::vector<Gain> gains{propObj_1_, propObj_2_};
    // Tests the count after the use, so the book that completes a phase is the one that opens the
    // popup and adds the third gain.
    if (HeroModel::isBookPhase(currentHero_->bookNum)) {
        make<GrowUpPop>()->showPop(GrowUpPop::PHASE_SUCCESS, currentHero_);
        gains.push_back(propObj_3_);
    }
    for (std::size_t i = 0; i < gains.size(); ++i) {
        // Starts at 0, 0.5 and, with a phase, 1 second, so the lines don't cover each other. Each
        // gain is captured by copy because the vector is gone when the later calls run.
        delayCall(kGainSpacing * static_cast<double>(i), [gain = gains[i]] { floatGain(gain); });
    }
}

}
