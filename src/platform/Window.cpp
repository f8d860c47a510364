/*
 * Opens the SDL window and turns its events into signals: touches, typing and editing keys go to
 * Input, drops and activation to Device. The left mouse button acts as the one touch, held in
 * touch_ from press to release. Mouse positions are scaled from window units to pixels and then
 * mapped onto the stage by placement(), which fits the stage size taken in the constructor into
 * the window's present size; startTextInput() goes the opposite way.
 */
#include "platform/Window.h"

#include <cmath>
#include <stdexcept>

#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/detail/Sdl.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr Size kNaturalSize{640, 960};
constexpr int kTitleBarRoom = 64;
constexpr double kSmallestScale = 0.25;
constexpr double kScaleStep = 0.25;

/// The natural size, made smaller to fit the screen or larger in even steps.
Size sizeForScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kNaturalSize;
    const double fit = std::min(screen.w / kNaturalSize.width, (screen.h - kTitleBarRoom) / kNaturalSize.height);
    // A usable screen of 1920 x 1080 fits 1.058 times, which steps down to 1 and gives 640 x 960.
    // One of 1366 x 768 fits 0.733 times and is not stepped.
    const double scale = fit < 1 ? std::max(fit, kSmallestScale) : std::floor(fit / kScaleStep) * kScaleStep;
    // An even width makes the height whole at this 2:3 shape: 469.3 becomes 468, and the height
    // 702.
    const double width = 2 * std::floor(kNaturalSize.width * scale / 2);
    return {width, width * kNaturalSize.height / kNaturalSize.width};
}

Size pixelSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    // At least 1 each way, since these sizes end up as divisors.
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

std::optional<EditKey> editKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return {};
    }
}

/// Takes over a text that SDL allocated for an event.
std::string takeText(char* text) {
    // Frees the text with SDL's own function on every way out, even if the copy throws.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

void setHints(const WindowOptions& options) {
    // The override priority wins over a driver named in the environment.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    // SDL then reports the first finger as the left mouse button, and leaves out the other fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, whose text the receiver has to
    // free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, Device::instance().keepsAwake() ? "0" : "1");
}

}

Window& Window::instance() {
    return singleton<Window>();
}

Window::Window(const WindowOptions& options) {
    // The hints come first because SDL picks its video driver while it starts.
    setHints(options);
    if (!startSdl(SDL_INIT_VIDEO)) throw std::runtime_error(fmt::format("Cannot reach a display: {}", SDL_GetError()));

    const Size size = options.size.value_or(offscreen() ? kNaturalSize : sizeForScreen());
    // Hidden until the renderer has chosen its driver, which may build the window anew.
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, toInt32(size.width),
                         toInt32(size.height), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is built before the shutdown, which could replace SDL's error. The subsystem
        // is stopped by hand because handle_, whose deleter does that otherwise, is not set yet.
        const std::string message = fmt::format("Cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(message);
    }
    // The window has to go before the video subsystem that it belongs to.
    handle_.reset(window, [](SDL_Window* dying) {
        SDL_DestroyWindow(dying);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
    stageSize_ = pixelSize(window);
    // SDL may begin with text input switched on; it should run only while a field has the focus.
    stopTextInput();
}

Window::Placement Window::placement() const {
    const Size size = pixelSize(handle_.get());
    // The smaller ratio shows the whole stage, and the rest is split into equal bars. A stage of
    // 640 x 960 in 1000 x 960 pixels gets zoom 1 and the origin (180, 0).
    const double zoom = std::min(size.width / stageSize_.width, size.height / stageSize_.height);
    const Point spare{size.width - stageSize_.width * zoom, size.height - stageSize_.height * zoom};
    return {{roundHalfUp(spare.x / 2), roundHalfUp(spare.y / 2)}, zoom};
}

bool Window::offscreen() const {
    // Asks for the driver in use rather than the option, so video must already be running.
    return std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver;
}

void Window::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void Window::startTextInput(const Rect& area) {
    const auto [origin, zoom] = placement();
    const double density = pixelDensity();
    // SDL expects window units, so the pixel position is divided by the density: at density 2,
    // zoom 1 and no bars, a field at x 100 is reported at 50.
    const Point corner = (origin + area.origin() * zoom) / density;
    const SDL_Rect box{toInt32(corner.x), toInt32(corner.y), toInt32(area.width * zoom / density),
                       toInt32(area.height * zoom / density)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

void Window::stopTextInput() {
    SDL_StopTextInput();
}

void Window::handle(const SDL_Event& event) {
    Input& input = Input::instance();
    switch (event.type) {
        case SDL_QUIT: return closed.emit();
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_TEXTINPUT: return input.textTyped.emit(event.text.text);
        case SDL_TEXTEDITING: return input.textComposed.emit(event.edit.text);
        // Unlike the two events above, this one hands over an allocated text, as do the drops
        // below.
        case SDL_TEXTEDITING_EXT: return input.textComposed.emit(takeText(event.editExt.text));
        case SDL_DROPFILE:
        case SDL_DROPTEXT: return Device::instance().invoked.emit({takeText(event.drop.file)});
        case SDL_KEYDOWN:
            // Letters are not taken from here; they come as SDL_TEXTINPUT, after the keyboard
            // layout and input method.
            if (const auto key = editKey(event.key.keysym.sym)) input.keyPressed.emit(*key);
            break;
        default: break;
    }
}

void Window::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Without a held button this is mere hovering.
        if (!touch_) return;
        touch_ = toStage(event.motion.x, event.motion.y);
        Input::instance().touched.emit({TouchPhase::Moved, *touch_});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Point position = toStage(event.button.x, event.button.y);
        // The release point is stored first so that the Ended touch carries it. If the touch has
        // already ended, nothing is stored and endTouch() stays silent.
        if (event.type == SDL_MOUSEBUTTONUP && touch_) touch_ = position;
        // A press also ends a touch that is still open, so each Began follows the Ended of the one
        // before.
        endTouch();
        if (event.type == SDL_MOUSEBUTTONUP) return;
        touch_ = position;
        Input::instance().touched.emit({TouchPhase::Began, position});
    }
}

void Window::handleWindow(const SDL_Event& event) {
    // The button's release goes to whichever window has the focus by then.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) endTouch();

    const bool minimized = SDL_GetWindowFlags(handle_.get()) & SDL_WINDOW_MINIMIZED;
    // Other window events pass here as well; only a real change of the minimized state is told.
    if (minimized == std::exchange(minimized_, minimized)) return;
    (minimized ? Device::instance().deactivated : Device::instance().activated).emit();
}

void Window::endTouch() {
    // The touch is cleared before the signal goes out, so a release after a loss of focus does not
    // end it twice.
    if (const auto last = std::exchange(touch_, {})) Input::instance().touched.emit({TouchPhase::Ended, *last});
}

double Window::pixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(handle_.get(), &width, nullptr);
    // A window 800 units wide with 1600 pixels has density 2.
    return pixelSize(handle_.get()).width / std::max(width, 1);
}

Point Window::toStage(int x, int y) const {
    const auto [origin, zoom] = placement();
    // With density 2, origin x 180 and zoom 1, a mouse at x 300 is at 600 - 180 = 420 on the
    // stage. Points over the bars fall outside the stage and are not clamped.
    return (Point{static_cast<double>(x), static_cast<double>(y)} * pixelDensity() - origin) / zoom;
}

}
