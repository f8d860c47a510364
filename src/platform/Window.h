#pragma once

#include <optional>
#include <string>

#include "support/Geometry.h"
#include "support/Signal.h"

struct SDL_Window;
union SDL_Event;

namespace veyra {

struct WindowOptions {
    std::string title = "Veyra";
    /// Without one, the window is upright, 2:3, and as large as suits the screen.
    std::optional<Size> size;
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// The game's window. Its content is the stage, which keeps the size in pixels that the window opened with: resizing
/// the window zooms and centres the stage. To choose the options, `setSingleton(make<Window>(options))` before use.
class Window {
public:
    /// Where the stage lies in the window's pixels.
    struct Placement {
        Point origin;
        double zoom = 1;
    };

    /// Throws std::runtime_error if no window can be opened.
    static Window& instance();
    explicit Window(const WindowOptions& options = {});

    Size stageSize() const { return stageSize_; }
    Placement placement() const;
    bool minimized() const { return minimized_; }
    bool offscreen() const;

    /// Hands all that happened since the last call to Input and Device.
    void pollEvents();

    /// Turns on typed text and the input method, whose candidates appear beside an area in stage pixels.
    void startTextInput(const Rect& area);
    void stopTextInput();

    /// The player closed the window.
    Signal<> closed;

private:
    friend class Renderer;

    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void endTouch();
    double pixelDensity() const;
    Point toStage(int x, int y) const;

    Ref<SDL_Window> handle_;
    Size stageSize_;
    std::optional<Point> touch_;
    bool minimized_ = false;
};

}
