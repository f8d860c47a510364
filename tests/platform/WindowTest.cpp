/*
 * Pushes raw SDL events into the queue and checks what the frame loop makes of them: touches in
 * stage coordinates, the zoom of the stage and the timing of the clocks. The fixture opens a 40 by
 * 60 window and records touches as text. Queued events reach the recorder when the loop steps, so
 * the comparisons come after a step.
 */
#include <SDL.h>

#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "tests/platform/PlatformFixture.h"

namespace veyra {
namespace {

using ::testing::ElementsAre;

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    push({.button = {.type = type, .button = button, .x = x, .y = y}});
}

void pushMotion(int x, int y) {
    push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
}

/// SDL numbers its windows through the whole process.
SDL_Window* onlyWindow() {
    // Windows of earlier tests may have used up ids, so the search counts up from 1; it ends only
    // if a window is open.
    Uint32 id = 1;
    while (!SDL_GetWindowFromID(id)) ++id;
    return SDL_GetWindowFromID(id);
}

class WindowTest : public testing::PlatformFixture {
protected:
    WindowTest() {
        openWindow({40, 60});
        Input::instance().touched.connect(lifetime_, [this](const TouchInput& touch) {
            constexpr const char* kPhases[] = {"began", "moved", "ended"};
            const auto [x, y] = touch.position;
            touches_.push_back(fmt::format("{} {},{}", kPhases[static_cast<int>(touch.phase)], x, y));
        });
    }

    std::vector<std::string> touches_;
};

// The focus loss ends the second touch at its last point, 9,9, so the release at 1,1 finds nothing
// held and adds no entry.
TEST_F(WindowTest, OnlyTheHeldLeftButtonTouchesAndEveryTouchEnds) {
    pushMotion(1, 1);
    pushButton(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_RIGHT);
    pushButton(SDL_MOUSEBUTTONDOWN, 3, 4);
    pushMotion(5, 6);
    pushButton(SDL_MOUSEBUTTONUP, 7, 8);
    pushButton(SDL_MOUSEBUTTONDOWN, 9, 9);
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    pushButton(SDL_MOUSEBUTTONUP, 1, 1);
    FrameLoop::instance().step();
    EXPECT_THAT(touches_, ElementsAre("began 3,4", "moved 5,6", "ended 7,8", "began 9,9", "ended 9,9"));
}

TEST_F(WindowTest, ResizingZoomsAndCentresTheStage) {
    // The zoom is min(200 / 40, 120 / 60) = 2, which makes the stage 80 wide with a margin of 60
    // at the left; the press lands at (80 - 60) / 2 = 10 and 100 / 2 = 50.
    SDL_SetWindowSize(onlyWindow(), 200, 120);
    pushButton(SDL_MOUSEBUTTONDOWN, 80, 100);
    FrameLoop::instance().step();
    EXPECT_EQ(Window::instance().stageSize(), (Size{40, 60}));
    EXPECT_THAT(touches_, ElementsAre("began 10,50"));
}

TEST_F(WindowTest, TheLoopKeepsSixtyHertzUntilTheWindowCloses) {
    FrameLoop& loop = FrameLoop::instance();
    loop.draw();
    runtimeClock().delayCall(lifetime_, 0.25, [] { push({.type = SDL_QUIT}); });
    const Uint64 start = SDL_GetTicks64();
    loop.run();
    // The bound leaves 20 ms of room below the delay of 250 ms; a loop that did not wait between
    // frames would finish far sooner.
    EXPECT_GE(SDL_GetTicks64() - start, 230u);
}

TEST_F(WindowTest, APausedLoopStopsTheRuntimeClockButNotTheTimers) {
    // Sixty steps make one second. In the paused round only the timer runs out, so it comes first
    // although its delay is the longer one.
    std::vector<std::string> calls;
    runtimeClock().delayCall(lifetime_, 0.5, [&] { calls.push_back("runtime"); });
    timerClock().delayCall(lifetime_, 0.6, [&] { calls.push_back("timer"); });
    for (const bool paused : {true, false}) {
        FrameLoop::instance().setPaused(paused);
        for (int frame = 0; frame < 60; ++frame) FrameLoop::instance().step();
    }
    EXPECT_THAT(calls, ElementsAre("timer", "runtime"));
}

}
}
