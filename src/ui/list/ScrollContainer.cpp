#include "ui/list/ScrollContainer.h"

#include <cmath>

#include "ui/text/QMQuadText.h"

namespace veyra {
namespace {

constexpr double kSpeedPerPixel = 0.5;
constexpr double kNudge = 0.1;
constexpr double kNoteMargin = 50;
/// A window may reach past the frame that a screen draws around it, as the bag's does by 25 on each side.
constexpr double kBandMargin = 30;
constexpr std::uint32_t kNoteColor = 0xC9B8E8;
constexpr double kNoteBand = 110;
constexpr std::uint32_t kNoteBandColor = 0x120C22;
constexpr double kNoteBandAlpha = 0.85;

struct DragSwitch {
    bool on = true;
};

}

ScrollContainer::ScrollContainer(Ref<BaseChooser> chooser, Size viewport, const ScrollOptions& options)
    : ClippedSprite({0, 0, viewport.width, viewport.height}, options.isclipRect),
      chooser_(addChild(std::move(chooser))),
      scrollWidth_(viewport.width),
      scrollHeigh_(viewport.height),
      path_(options.path),
      offset_(options.offset),
      motion_(options.path),
      position_(options.position) {
    motion_.setStretch(options.stretch);
    chooser_->setWindow(along(viewport), path_ == ScrollAxis::SCROLL_Y);
}

void ScrollContainer::init() {
    setPosition({std::trunc(position_.x), std::trunc(position_.y)});
    chooser_->addEventListener(BaseChooser::kRefreshed, this, &ScrollContainer::checkBorder);
    chooser_->addEventListener(BaseChooser::kRefreshed, this, &ScrollContainer::showEmptyNote);
    addEventListener(kTouch, this, &ScrollContainer::onTouch);
    QMGame::juggler().add(this);
}

void ScrollContainer::setEmptyNote(std::string_view textId) {
    if (emptyNote_) removeChild(emptyNote_, true);
    // On a dark band, so that it reads over a grid's empty frames too.
    auto note = addSprite();
    note->addQuad({kBandMargin, (scrollHeigh_ - kNoteBand) / 2, scrollWidth_ - 2 * kBandMargin, kNoteBand},
                  kNoteBandColor, kNoteBandAlpha);
    note->addLabel(textId, {kNoteMargin, 0, scrollWidth_ - 2 * kNoteMargin, scrollHeigh_},
                   {.size = kTypeScale[2], .color = kNoteColor, .isShadow = true, .autoSize = false});
    note->setTouchable(false);
    emptyNote_ = note;
    showEmptyNote();
}

void ScrollContainer::showEmptyNote() {
    if (emptyNote_) emptyNote_->setVisible(chooser_->empty());
}

bool ScrollContainer::canTouch() {
    return singleton<DragSwitch>().on;
}

void ScrollContainer::setCanTouch(bool canTouch) {
    singleton<DragSwitch>().on = canTouch;
}

double ScrollContainer::listPosition() const {
    return along(chooser_->position());
}

void ScrollContainer::setListPosition(double position) {
    if (path_ == ScrollAxis::SCROLL_Y) return chooser_->setY(position);
    chooser_->setX(position);
}

void ScrollContainer::scrollTo(double position) {
    chooser_->buildRemainingRows();
    readContentSize();
    motion_.stop();
    blockWhileSpringing();
    setListPosition(std::clamp(position, motion_.lowest(), 0.0));
    announceScroll();
}

void ScrollContainer::onScroll(Owner owner, Action touchFun) {
    touchFun_ = {std::move(owner), std::move(touchFun)};
    announceScroll();
}

void ScrollContainer::onTouch(const TouchEvent& touch) {
    if (touch.ended()) {
        if (canTouch() || !chooser_->itemTouchable()) endTouch();
        return chooser_->setItemTouchable(true);
    }
    if (!canTouch()) return;
    if (touch.began()) {
        chooser_->buildRemainingRows();
        onTouchBegin();
        isEnd_ = false;
        motion_.hold();
        curX_ = touch.position.x;
        curY_ = touch.position.y;
    } else {
        if (path_ == ScrollAxis::SCROLL_Y) {
            moveOnY(touch.position.y);
        } else {
            moveOnX(touch.position.x);
        }
        dispatchEventWith(On_Move_In);
    }
}

// Only the scroll axis counts: its reference point moves with each counted move, the other's stays where the touch
// began.
void ScrollContainer::moveOnX(double fingerX) {
    countMove(curX_, fingerX);
}

void ScrollContainer::moveOnY(double fingerY) {
    countMove(curY_, fingerY);
}

void ScrollContainer::countMove(double& cur, double finger) {
    const double travel = finger - cur;
    if (std::abs(travel) < sensitivity) return;
    chooser_->setItemTouchable(false);
    readContentSize();
    moveDis_ = travel * kSpeedPerPixel;
    motion_.setSpeed(moveDis_);
    cur = finger;
}

void ScrollContainer::endTouch() {
    if (!std::exchange(isEnd_, true)) endOnPath();
}

void ScrollContainer::endOnPath() {
    if (path_ == ScrollAxis::SCROLL_Y) return endOnY();
    endOnX();
}

void ScrollContainer::letGo() {
    readContentSize();
    motion_.release(listPosition());
}

void ScrollContainer::takeOver() {
    isEnd_ = true;
    motion_.stop();
    blockWhileSpringing();
}

void ScrollContainer::nudge() {
    motion_.setSpeed(kNudge);
}

void ScrollContainer::checkBorder() {
    nudge();
    endOnPath();
}

void ScrollContainer::readContentSize() {
    // While rows are still being built, the list reaches as far as those that are; a touch has them all built first.
    const Size content = chooser_->builtSize();
    maxWidth_ = content.width;
    maxHeight_ = content.height;
    motion_.setLowest(std::min(0.0, along(viewport()) - along(Size{maxWidth_, maxHeight_}) - offset_));
}

void ScrollContainer::advanceTime(double) {
    if (motion_.speed() == 0) return;
    const double position = motion_.step(listPosition());
    setListPosition(position);
    // An upright list that runs into a hard end has had its let-go: the drag is over there, though the finger may
    // still be down. Its rows come back only when the finger lifts, so that lifting it taps nothing.
    if (path_ == ScrollAxis::SCROLL_Y && motion_.hardEnds() && (position <= lowestPosition() || position >= 0)) {
        endTouch();
    }
    blockWhileSpringing();
    announceScroll();
}

// Only a change is written, because screens switch the scroller's touches too.
void ScrollContainer::blockWhileSpringing() {
    if (blocked_ == motion_.springing()) return;
    blocked_ = motion_.springing();
    setTouchable(!blocked_);
}

void ScrollContainer::onRelease() {
    touchFun_ = {};
    ClippedSprite::onRelease();
}

}
