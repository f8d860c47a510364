/*
 * Drives the loading page: each loader added becomes three steps of one queue, which count it, run
 * it, and wait for the bar to reach the new percentage. Tables also move the bar while their step
 * is still running. Add all loaders before committing, since each one raises the total that the
 * percentages are taken from.
 */
#include "screens/login/PreLoadCon.h"

#include "net/NetHooks.h"
#include "net/loader/BatchLoadXml.h"
#include "ui/Controls.h"
#include "ui/widget/ProgressClipBar.h"

namespace veyra {
namespace {

constexpr Rect kBar{80, 836, 480, 19};
constexpr BarOptions kBarFrame{.offset = {6, 6}, .border = "loading_bar_box", .bg = "loading_bar_bg"};
constexpr Point kCaptionCenter{320, 890};
constexpr Point kPercentEnd{kBar.right(), 900};
constexpr Rect kNotice{0, 760, 640, 48};
constexpr double kSecondsPerPercent = 0.02;

}

void PreLoadCon::init() {
    // Everything added to the page goes into this queue, so init has to run before the first
    // addQueue.
    steps_ = make<Queue>();
    steps_->addEventListener(kComplete, this, [this] { dispatchEventWith(kComplete); });
    addImage("gameStart");
    bar_ = addChild(make<ProgressClipBar>(kBar.size(), "loading_bar", kBarFrame), kBar.origin() - kBarFrame.offset);
    bar_->setIndex(0);
    caption_ = addImage("londing_text", kCaptionCenter, {.isRePivot = true});
    percentText_ = addGlyphs("0%", kPercentEnd, {.type = "black", .algin = GlyphAlign::Right});
    notice_ = addSprite();
    NetHooks::instance().showUnreachable.connect(this, &PreLoadCon::showUnreachable);
}

void PreLoadCon::addQueue(Ref<IQueue> loader) {
    ++totalCount_;
    // Counted before the loader runs, so that the wait after it aims at a share that includes it:
    // the first of four units gives 25.
    steps_->addQueue(this, [this] { ++curIndex_; });
    steps_->addQueue(std::move(loader));
    steps_->addWait(this, [this](Callback<> done) { changeEffect(targetPercent(), std::move(done)); });
}

void PreLoadCon::addQueue(const Ref<BatchLoadXml>& tables) {
    totalCount_ += tables->loadCount();
    tables->addEventListener(BatchLoadXml::UPDATE, this, [this] {
        ++curIndex_;
        changeXMLEffect(targetPercent());
    });
    // The conversion selects the overload for plain loaders, which adds the step's own unit;
    // without it this method would call itself. One loader followed by 8 tables makes 10 units:
    // the bar goes to 10, then the first table takes it to 30 and the last to 100.
    addQueue(Ref<IQueue>(tables));
}

void PreLoadCon::changeEffect(int percent, Callback<> onArrival) {
    moveBar(percent, std::move(onArrival));
}

void PreLoadCon::changeXMLEffect(int percent) {
    moveBar(percent, {});
}

void PreLoadCon::moveBar(int target, Callback<> onArrival) {
    if (curPercent_ >= target) return onArrival();
    // A new target replaces the running move, and the old move's onArrival is dropped with it.
    // From 40 to 60 takes 20 calls, or 0.4 s.
    barMove_.cancel();
    barMove_ = repeatCall(kSecondsPerPercent, target - curPercent_, [this, target, onArrival] {
        bar_->setIndex(++curPercent_);
        percentText_->setText(std::to_string(curPercent_) + '%');
        if (curPercent_ == target) onArrival();
    });
}

void PreLoadCon::showUnreachable(const std::string& line) {
    notice_->releaseChild();
    // While the loading can't go on, its cheerful caption and count would contradict the notice.
    caption_->setVisible(line.empty());
    percentText_->setVisible(line.empty());
    // An empty line ends the notice: the old one is already cleared, and the caption and count are
    // visible again.
    if (line.empty()) return;
    notice_->addQuad(kNotice, 0x000000, 0.6);
    notice_->addText(line, kNotice, {.size = 22, .color = 0xFFE2A8});
}

}
