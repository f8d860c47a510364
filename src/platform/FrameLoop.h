#pragma once

#include "platform/Bitmap.h"
#include "support/Signal.h"

namespace veyra {

class Renderer;

/// The heartbeat of the client: fixed steps of 1/60 s on any monitor. The game calls run(). A test calls step() as
/// fast as it likes, and draw() or screenshot() only when it wants to look.
class FrameLoop {
public:
    static FrameLoop& instance();

    /// Steps and draws in real time until the window is closed.
    void run();
    /// One frame: delivers input and finished requests, advances the timers and the runtime clock, emits `stepped`.
    /// It needs no window.
    void step();
    void draw();
    /// Draws a frame and returns it.
    Bitmap screenshot();

    /// While paused, the runtime clock stands still and `stepped` is silent. Timers, requests and input go on.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    Signal<> stepped;
    /// The display list draws here.
    Signal<Renderer&> drawing;
    /// Then whatever lies above the display list: the front picture, the text field, the frame statistics.
    Signal<Renderer&> drawingOverlay;

private:
    void paint(Renderer& renderer);

    bool paused_ = false;
};

}
