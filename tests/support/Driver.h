#pragma once

#include <optional>

#include "support/Callback.h"
#include "support/Geometry.h"
#include "tests/support/Paths.h"
#include "tests/support/Sandbox.h"
#include "ui/core/DesignSpace.h"

namespace veyra {
class DisplayObject;
class Main;
}

namespace veyra::testing {

/// Something visible on the screen, and where it lies in the design area.
struct Sighting {
    const DisplayObject* object = nullptr;
    /// As far as clipping leaves it.
    Rect area;
};

/// Plays the real client in this process, against the real sandbox: offscreen, on a virtual clock, and only through
/// what a player can do. Points are in design units. What cannot be done throws, saying what the screen showed.
class Driver {
public:
    Driver() = default;
    explicit Driver(Sandbox::Elsewhere elsewhere) : sandbox(elsewhere) {}
    ~Driver();

    /// Starts the program on a device of that size. Its saves stay from one start to the next.
    void start(Size device = kDesignSize);
    void stop();
    /// Stores a session as if the client had logged in with it before. Call it while the program is stopped.
    void rememberSession(const std::string& session);
    /// Starts if need be, enters the chosen server, accepts the offered name if there is no role yet, and waits for
    /// the first hub world.
    void login();

    /// Runs frames. Virtual time waits for the server and for decoding, unless the sandbox is holding a reply.
    void frames(int count);
    void wait(double seconds);
    void waitUntil(std::string_view what, const std::function<bool()>& condition, double mostSeconds = 60);
    /// Waits until a control of that name or a text that contains these words is visible.
    void waitFor(std::string_view nameOrText, double mostSeconds = 60);
    /// Waits until nothing is loading or switching and the screen takes touches.
    void settle();
    bool settled() const;

    /// Taps the middle of a control, then settles. Of several with that name, `index` counts in drawing order, so a
    /// list's rows count from the top; the default is the topmost on the screen.
    void tap(std::string_view name, int index = -1);
    /// The same for a text that contains these words.
    void tapText(std::string_view words, int index = -1);
    /// These don't settle.
    void tapAt(Point point);
    void press(Point point);
    void moveTo(Point point);
    void lift();
    void drag(Point from, Point to, double seconds = 0.2);
    /// Types into the field that has the focus, after erasing what it holds.
    void retype(const std::string& text);

    /// In drawing order, the elements of list rows included.
    std::vector<Sighting> visible() const;
    std::vector<Rect> find(std::string_view name) const;
    Rect areaOf(std::string_view name, int index = -1) const;
    bool has(std::string_view name) const { return !find(name).empty(); }
    std::vector<std::string> texts() const;
    /// Whether a visible text contains these words.
    bool shows(std::string_view words) const;
    /// Where the visible texts that contain these words are drawn.
    std::vector<Rect> findText(std::string_view words) const;
    /// The names of the current world and of its panel.
    std::string world() const;
    std::string panel() const;

    /// Saves the screen as build/screens/<name>.png.
    void screenshot(std::string_view name);

    Sandbox sandbox;
    /// Where the client finds the publisher instead of the sandbox above, and what hears of each step of the virtual
    /// clock: for a server in a process of its own.
    std::string serverAddress;
    std::function<void(double epochSeconds)> clockMoved;
    /// Every picture, clip, skeleton or text that the client has asked for in vain.
    std::vector<std::string> missing;
    /// Seeds the client's unseeded randomness at the next start.
    std::uint64_t seed = 1;

private:
    void frame();
    Rect pick(const std::vector<Rect>& areas, std::string_view what, int index) const;
    [[noreturn]] void giveUp(std::string_view problem) const;

    TemporaryFolder storage_;
    Lifetime lifetime_;
    Ref<Main> client_;
    Point finger_;
};

}
