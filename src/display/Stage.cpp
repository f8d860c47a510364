#include "display/Stage.h"

#include "display/FrameStatistics.h"
#include "display/Painter.h"
#include "platform/FrameLoop.h"

namespace veyra {
namespace {

constexpr double kStatisticsScale = 2;

std::vector<Ref<DisplayObject>> pathFrom(DisplayObject* object) {
    std::vector<Ref<DisplayObject>> path;
    for (; object; object = object->parent()) path.push_back(refOf(object));
    return path;
}

}

Stage::Stage(Size size) : size_(size) {
    announcedStage_ = this;
}

void Stage::connect() {
    Input::instance().touched.connect(this, &Stage::handleTouch);
    FrameLoop::instance().drawing.connect(this, &Stage::render);
}

void Stage::showStatistics(bool show) {
    statistics_ = show ? make<FrameStatistics>() : nullptr;
    if (statistics_) statistics_->setScale(kStatisticsScale);
}

void Stage::handleTouch(const TouchInput& input) {
    if (input.phase == TouchPhase::Began) {
        auto* hit = hitTest(input.position, HitMode::Touch);
        const auto path = pathFrom(hit ? hit : this);
        touchPath_.assign(path.begin(), path.end());
        touchPosition_ = input.position;
    }
    if (touchPath_.empty()) return;

    // The path is fixed and held before anyone hears, so listeners may change the tree as they like.
    const auto path = pathFrom(nearestOnStage());
    TouchEvent event;
    event.target = event.touched = path.front().get();
    event.phase = input.phase;
    event.position = input.position;
    event.movement = input.position - std::exchange(touchPosition_, input.position);
    if (event.ended()) touchPath_.clear();
    for (const auto& object : path) object->dispatchEvent(kTouch, event);
}

// When the object under the finger goes, its nearest ancestor inherits the touch: a scroller whose rows are rebuilt
// during a drag must still hear the end.
DisplayObject* Stage::nearestOnStage() {
    for (const auto& weak : touchPath_) {
        if (const auto object = weak.lock(); contains(object)) return object.get();
    }
    return this;
}

void Stage::render(Renderer& renderer) {
    Painter painter(renderer, {0, 0, size_.width, size_.height});
    draw(painter, matrix(), alpha());
    if (!statistics_) return;
    statistics_->countFrame(renderer.statistics());
    statistics_->draw(painter, statistics_->matrix(), 1);
}

}
