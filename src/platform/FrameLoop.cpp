/*
 * Drives the client in fixed steps against a deadline, with one draw after each batch of steps.
 * `step` serves the window and requests first, then timers, then the runtime clock and its
 * listeners. `draw` and `screenshot` share `paint`.
 */
#include "platform/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/Http.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Window.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(Seconds(kFrameSeconds));
constexpr int kMostStepsPerDraw = 6;

}

FrameLoop& FrameLoop::instance() {
    return singleton<FrameLoop>();
}

void FrameLoop::run() {
    Window& window = Window::instance();
    // Ends the connection when `run` returns, as the handler refers to the local `closed`.
    const Lifetime running;
    bool closed = false;
    window.closed.connect(running, [&closed] { closed = true; });

    auto due = Clock::now();
    // Half a frame of lateness is borne, or a monitor near 60 Hz would alternate between no step and two.
    const auto late = [&due] { return Clock::now() - due > kFrame / 2; };
    while (!closed) {
        std::this_thread::sleep_until(due);
        int steps = 0;
        do {
            step();
            due += kFrame;
        } while (late() && ++steps < kMostStepsPerDraw);

        // After a long stall the animations go on from where they were, but the timers keep real time.
        if (late()) {
            // After a stall of one second, six steps make up 0.1 s. The other 0.9 s goes to the
            // timers alone, and `due` moves up to now.
            const auto lost = Clock::now() - due;
            due += lost;
            advanceTimers(Seconds(lost).count());
        }
        if (!window.minimized()) draw();
    }
}

void FrameLoop::step() {
    // Asks only for singletons that exist, so stepping creates neither a window nor an `Http`.
    if (auto* window = existingSingleton<Window>()) window->pollEvents();
    if (auto* http = existingSingleton<Http>()) http->poll();
    advanceTimers(kFrameSeconds);
    if (paused_) return;
    runtimeClock().advanceTime(kFrameSeconds);
    stepped.emit();
}

void FrameLoop::draw() {
    Renderer& renderer = Renderer::instance();
    paint(renderer);
    renderer.endFrame();
}

Bitmap FrameLoop::screenshot() {
    Renderer& renderer = Renderer::instance();
    paint(renderer);
    // The pixels are read before `endFrame` finishes the frame.
    Bitmap picture = renderer.readPixels();
    renderer.endFrame();
    return picture;
}

void FrameLoop::paint(Renderer& renderer) {
    renderer.beginFrame();
    drawing.emit(renderer);
    // Keeps a clip left by the display list from cutting the overlay.
    renderer.setClip({});
    drawingOverlay.emit(renderer);
}

}
