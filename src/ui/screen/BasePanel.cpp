/*
 * Plays a panel's show or hide. showNotify and hideNotify let the subclass register pieces and
 * extensions; animate then takes those lists over, starts the tweens, and sets one delayed call
 * for the slides and one for each extension. countDown releases these shares, and the last one
 * dispatches the event and calls the hook. Each run empties the lists, so they must be registered
 * anew for the next.
 */
#include "ui/screen/BasePanel.h"

#include <algorithm>

#include "support/Log.h"
#include "ui/core/QMGame.h"
#include "ui/screen/WorldEvent.h"

namespace veyra {
namespace {

// A std::exception is logged and goes no further: animate still waits for the extension, so the
// end of the animation is announced all the same.
void callExtension(const std::function<void()>& extension) {
    try {
        extension();
    } catch (const std::exception& error) {
        logWarning("A panel's own animation failed: {}", error.what());
    }
}

}

/// One show or hide. It is timed by delayed calls, not by its tweens, so it ends and is announced even if a screen
/// removes a tween or the opposite animation takes over.
struct BasePanel::Run {
    Direction direction;
    int number;
    std::vector<Piece> pieces;
    // The first share is animate's own and keeps the run open until every wait is registered.
    // Slides and two extensions make 1 + 1 + 2 = 4; with nothing registered, 1 falls to 0 inside
    // the call.
    int pending = 1;
};

void BasePanel::showNotify() {
    registeShowAnimation();
    animate(Direction::In);
}

void BasePanel::hideNotify() {
    registeHideAnimation();
    setTouchable(false);
    animate(Direction::Out);
}

void BasePanel::addToRight(const Ref<DisplayObject>& piece, Transition transition) {
    addPiece(piece, Slide::Right, transition);
}

void BasePanel::addToLeft(const Ref<DisplayObject>& piece, Transition transition) {
    addPiece(piece, Slide::Left, transition);
}

void BasePanel::addToTop(const Ref<DisplayObject>& piece, Transition transition) {
    addPiece(piece, Slide::Top, transition);
}

void BasePanel::addToButtom(const Ref<DisplayObject>& piece, Transition transition) {
    addPiece(piece, Slide::Bottom, transition);
}

void BasePanel::smallToBig(const Ref<DisplayObject>& piece, Transition transition) {
    if (piece) piece->setScale(0);
    addPiece(piece, Slide::Small, transition);
}

void BasePanel::addToExtension(std::function<void()> function) {
    if (!function) return;
    using Pointer = void (*)();
    const auto isSame = [&](const std::function<void()>& each) {
        if (each.target_type() != function.target_type()) return false;
        const auto* pointer = function.target<Pointer>();
        return !pointer || *pointer == *each.target<Pointer>();
    };
    if (std::ranges::none_of(extensions_, isSame)) extensions_.push_back(std::move(function));
}

void BasePanel::addPiece(const Ref<DisplayObject>& object, Slide slide, Transition transition) {
    const auto isSame = [&](const Piece& piece) { return piece.slide == slide && piece.object.lock() == object; };
    if (object && std::ranges::none_of(pieces_, isSame)) pieces_.push_back({object, slide, transition});
}

void BasePanel::animate(Direction direction) {
    // Holds a reference, since an extension or a listener may let go of the panel during this
    // call.
    const auto self = refOf(this);
    for (const auto& interrupted : std::exchange(slides_, {})) interrupted.cancel();

    const auto run = make<Run>(Run{direction, ++latestRun_, std::exchange(pieces_, {})});
    // Bottom, top, right, left, small: a piece in two lists ends where its later slide takes it.
    std::ranges::stable_sort(run->pieces, {}, &Piece::slide);
    const auto waitFor = [&](double seconds) {
        ++run->pending;
        delayCall(seconds, [this, run] { countDown(*run); });
    };

    for (const auto& piece : run->pieces) {
        if (const auto object = piece.object.lock()) slide(*object, piece, direction);
    }
    if (!run->pieces.empty()) waitFor(animation_excute_time);
    for (const auto& extension : std::exchange(extensions_, {})) {
        callExtension(extension);
        // The time is read after the extension has run, so that a value it sets counts.
        waitFor(animation_extend_time);
    }
    countDown(*run);
}

void BasePanel::slide(DisplayObject& object, const Piece& piece, Direction direction) {
    const bool in = direction == Direction::In;
    const Point place = object.position();
    const Point offstage = offstagePosition(place, piece.slide);
    const Point end = in ? place : offstage;
    if (in) object.setPosition(offstage);

    auto motion = tween(&object, animation_excute_time).transition(piece.transition);
    // An axis without an offset gets no target. A piece in both the bottom and the right list thus
    // takes y from one tween and x from the other.
    if (place.x != offstage.x) motion.to(prop::x, end.x);
    if (place.y != offstage.y) motion.to(prop::y, end.y);
    if (piece.slide == Slide::Small) {
        // smallToBig left the scale at 0, ahead of a hide too, so a hide has to start again from
        // 1.
        object.setScale(in ? 0 : 1);
        motion.to(prop::scale, in ? 1 : 0);
    }
    slides_.push_back(motion);
}

Point BasePanel::offstagePosition(Point place, Slide slide) const {
    switch (slide) {
        case Slide::Bottom: return {place.x, place.y + animation_y_offset};
        case Slide::Top: return {place.x, place.y - animation_y_offset};
        case Slide::Right: return {place.x + animation_x_offset, place.y};
        case Slide::Left: return {place.x - animation_x_offset, place.y};
        case Slide::Small: break;
    }
    // Halfway between the place and the point given by the two offsets: with offsets 1000 and 600,
    // a piece at (100, 200) grows from (550, 400).
    return (place + Point{animation_x_offset, animation_y_offset}) / 2;
}

void BasePanel::countDown(Run& run) {
    if (--run.pending > 0) return;
    // Only the latest run may give touches back and remove tweens; an older one would disturb the
    // animation that took its place.
    if (run.number == latestRun_) {
        setTouchable(true);
        for (const auto& piece : run.pieces) QMGame::juggler().removeTweens(piece.object.lock());
    }
    const auto self = refOf(this);
    if (run.direction == Direction::In) {
        dispatchEventWith(PanelEvent::Show_Animation_Event);
        onShowComplete();
    } else {
        dispatchEventWith(PanelEvent::Hide_Animation_Event);
        onHideComplete();
    }
}

}
