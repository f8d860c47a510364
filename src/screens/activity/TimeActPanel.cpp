/*
 * Shows a sideways strip of activity icons and, above it, the rewards page of the chosen one. The
 * choice lives in StaticLibrary's TimeActPanel_Act, which the panel writes and both the icons and
 * the page read, so it must be set before either is built or updated. A tap travels from an icon
 * through TIMEACT_TOUCH on the strip's chooser to choose(), which stores the activity, refreshes
 * the strip and updates the page.
 */
#include "screens/activity/TimeActPanel.h"

#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"
#include "screens/activity/TimeAwardsSpr.h"
#include "screens/common/ViewDesigner.h"
#include "screens/hub/BuildWorld.h"
#include "ui/assets/PngLoader.h"
#include "ui/core/QMGame.h"
#include "ui/list/BaseChooser.h"
#include "ui/primitives/QMMovieClip.h"

namespace veyra {
namespace {

constexpr Point kBackground{320, 480};
constexpr Point kBackButton{550, 90};
constexpr Point kStripAt{55, 795};
constexpr ListLayout kStripLayout{.size = {530, 97}, .item = {111, 97}, .scroll = {.path = ScrollAxis::SCROLL_X}};
constexpr Point kIconAt{51, 47};
constexpr Point kGlowAt{-20, -20};
constexpr double kGlowScale = 1.7;

}

void TimeActView::init() {
    const bool current = config == StaticLibrary::instance().TimeActPanel_Act;
    if (current) {
        const auto glow = pushToLayer(make<QMMovieClip>("fbBtnEffect_"), kGlowAt);
        glow->setScale(kGlowScale);
        // The glow is the layer pushed last, so its index is one less than the count: a count of 1
        // gives index 0.
        keepGlowMoving(glow, layerCount() - 1);
    } else {
        pushEmptyLayers();
    }
    setViewBtn("timeActIcon", "icon_" + config->id, kIconAt,
               [this] { parentChooser()->dispatchEvent(TimeActPanel::TIMEACT_TOUCH, {.activity = config}); });
}

void TimeActView::setChooserLocation() {
    if (const auto strip = parentChooser()) {
        ViewDesigner::setChooserLocation(*strip, initPos().x, kStripLayout.size.width);
    }
}

// The callback holds the clip weakly, so ticking doesn't keep it alive. It remembers the last
// frame copied and skips the ticks on which the frame hasn't changed, which spares the strip
// needless redraws.
void TimeActView::keepGlowMoving(const Ref<QMMovieClip>& glow, int layer) {
    // The strip draws copies of its rows' layers, so the glow's layer is copied again whenever the clip turns a frame.
    QMGame::juggler().everyTick(
        this, [this, clip = WeakRef<QMMovieClip>(glow), layer, shown = glow->curFrame()](double) mutable {
            const auto playing = clip.lock();
            if (!playing || playing->curFrame() == shown) return;
            shown = playing->curFrame();
            dispatchRefreshEvent(layer);
        });
}

void TimeActPanel::init() {
    addImage("tActBg", kBackground, {.isRePivot = true})->setScale(1.06);
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});

    const auto& activities = DataLibrary::instance().activities.timeActList;
    // Must come before the page is made, because the page's init() reads it. With no activities it
    // is null, and the page then shows empty texts and an empty list.
    StaticLibrary::instance().TimeActPanel_Act = activities.empty() ? nullptr : activities.front();
    host_.show(make<TimeAwardsSpr>());
    // The strip waits for the clip's pictures, since the chosen icon makes its glow as soon as it
    // is built.
    PngLoader::load({"mc_fbBtnEffect"}, this, [this] { buildStrip(); });
}

void TimeActPanel::buildStrip() {
    const auto& activities = DataLibrary::instance().activities.timeActList;
    strip_ = addChild(make<ScrollList<TimeActView>>(kStripLayout, activities), kStripAt);
    strip_->chooser().addEventListener(TIMEACT_TOUCH, this, &TimeActPanel::choose);
}

void TimeActPanel::choose(const TimeActTouch& touch) {
    StaticLibrary::instance().TimeActPanel_Act = touch.activity;
    // The choice is stored before this refresh, so that the icons compare themselves with the new
    // activity and the glow moves along.
    strip_->chooser().refresh();
    if (const auto page = std::dynamic_pointer_cast<TimeAwardsSpr>(host_.page())) page->update();
}

// Hides the home world's effect while the panel is up; hideNotify() brings it back, so the two
// must stay a pair. The home world may not exist, hence the test.
void TimeActPanel::showNotify() {
    if (const auto home = BuildWorld::instance()) home->hideEffect();
    ActivePanel::showNotify();
}

void TimeActPanel::hideNotify() {
    if (const auto home = BuildWorld::instance()) home->showEffect();
    ActivePanel::hideNotify();
}

void TimeActPanel::onRelease() {
    // The page is cleared before the base class releases the panel that hosts it.
    host_.clear();
    ActivePanel::onRelease();
}

}
