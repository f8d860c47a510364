/*
 * Plays the whole client offscreen: it starts Main against a sandbox server or a given address,
 * steps it frame by frame on simulated time and touches what a player could see. Objects are
 * looked up by name or text in the visible part of the display tree, and a tap goes to the middle
 * of the area found, followed by a wait for a calm screen. All waiting goes through frame(), which
 * lets requests and decoding finish before time moves on, so results don't hang on the machine's
 * speed. A wait or lookup in vain throws with a description of the screen.
 */
#include "tests/support/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Main.h"
#include "display/Stage.h"
#include "net/LocalBackUp.h"
#include "net/Settings.h"
#include "platform/Directory.h"
#include "platform/FrameLoop.h"
#include "platform/Http.h"
#include "platform/Time.h"
#include "platform/Window.h"
#include "support/Log.h"
#include "support/Text.h"
#include "ui/Controls.h"
#include "ui/assets/PngLoader.h"
#include "ui/list/BaseChooser.h"
#include "ui/list/RichTextScroller.h"
#include "ui/screen/ActiveWorld.h"

namespace veyra::testing {
namespace {

/// One action often leads to the next a few frames later, so calm has to last this long to count.
constexpr int kCalmFrames = 12;
// The number of characters that retype erases from the end; a longer text would keep its
// beginning.
constexpr int kLongestTypedText = 32;

// Adds an object before its children and siblings in their order, so what comes later lies further
// up. A hidden object ends its whole branch. One outside the clip is left out, but its children
// are still visited, as they may reach back inside.
void gather(const DisplayObject& object, Rect clip, std::vector<Sighting>& sightings) {
    if (!object.visible()) return;
    if (const auto area = object.globalBounds().intersection(clip); !area.empty()) {
        // Areas are kept in design units, the same that touch() takes, so the centre of a sighting
        // can be tapped as it is.
        const auto corner = DesignSpace::current().fromStage(area.origin());
        sightings.push_back({&object, {corner.x, corner.y, toUnits(area.width), toUnits(area.height)}});
    }
    const auto* container = dynamic_cast<const DisplayContainer*>(&object);
    if (!container) return;
    if (container->clipRect()) clip = clip.intersection(object.globalMatrix().apply(*container->clipRect()));
    for (const auto& child : container->children()) gather(*child, clip, sightings);

    // Rows that are drawn in their list's batches are no children of the list.
    if (const auto* list = dynamic_cast<const BaseChooser*>(container); list && list->layerCount() > 0) {
        for (const auto& row : list->views()) gather(*row, clip, sightings);
    }
}

std::optional<std::string> textOf(const DisplayObject& object) {
    if (const auto* text = dynamic_cast<const QMQuadText*>(&object)) return text->text();
    if (const auto* page = dynamic_cast<const RichTextScroller*>(&object)) return page->html();
    if (const auto* glyphs = dynamic_cast<const QMBitmapText*>(&object)) return glyphs->text();
    return std::nullopt;
}

void touch(TouchPhase phase, Point point) {
    Input::instance().touched.emit({phase, DesignSpace::current().toStage(point)});
}

}

Driver::~Driver() {
    stop();
}

void Driver::start(Size device) {
    // Stopping resets the singletons, so the window and settings made below have to come after it.
    // Main comes last, when storage, clock, seed and server address are in place.
    stop();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setStorageDirectory(storage_.path());
    setVirtualWallClock(sandbox.now() * 1000);
    seedRandom(seed);
    setSingleton(make<Window>(WindowOptions{.size = device, .offscreen = true}));
    Settings::instance().versionService = serverAddress.empty() ? sandbox.address() : serverAddress;
    Log::instance().written.connect(lifetime_, [this](Log::Level level, const std::string& message) {
        // A thing reported missing again and again is listed once.
        if (level == Log::Level::Missing && std::ranges::count(missing, message) == 0) missing.push_back(message);
    });
    client_ = make<Main>();
}

// The client goes before the singletons, so its destructor can still use them.
void Driver::stop() {
    client_.reset();
    resetSingletons();
}

// Call this before start(): it resets the singletons, which a running client still needs. The
// session is written to the same storage that start() uses.
void Driver::rememberSession(const std::string& session) {
    setStorageDirectory(storage_.path());
    LocalBackUp::initData(Backup::System);
    LocalBackUp::setData(backup::LocalSession, session);
    resetSingletons();
}

void Driver::login() {
    if (!client_) start();
    waitFor("login_enter");
    settle();
    tap("login_enter");
    if (has("ensure")) tap("ensure");
    waitUntil("a hub world", [&] { return world() != WorldName::Login; });
    settle();
}

void Driver::frame() {
    auto& http = Http::instance();
    // Polls until no request is open, however long that really takes. A reply that the sandbox
    // holds back wouldn't arrive by waiting, so the loop then leaves it open and lets the frame go
    // on.
    do {
        if (http.busy()) http.waitForActivity(1);
        http.poll();
    } while (http.busy() && sandbox.heldCount() == 0);
    PngLoader::waitForDecoding();
    sandbox.setTime(sandbox.now() + kFrameSeconds);
    if (clockMoved) clockMoved(sandbox.now());
    // The wall clock is set to the start of this frame, while the sandbox is already at its end.
    // If the sandbox moves on from 10 seconds, the clock is set to 10000 milliseconds before the
    // loop steps.
    setVirtualWallClock((sandbox.now() - kFrameSeconds) * 1000);
    FrameLoop::instance().step();
}

void Driver::frames(int count) {
    for (int done = 0; done < count; ++done) frame();
}

void Driver::wait(double seconds) {
    // Rounded to the nearest frame, so that a quotient just under a whole number doesn't lose one.
    frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Driver::waitUntil(std::string_view what, const std::function<bool()>& condition, double mostSeconds) {
    // The condition is checked before the limit and before any frame, so one that already holds
    // costs no time. The limit counts simulated seconds, not real ones.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited > mostSeconds) giveUp(fmt::format("waited in vain for {}", what));
        frame();
    }
}

void Driver::waitFor(std::string_view nameOrText, double mostSeconds) {
    waitUntil(
        nameOrText, [&] { return has(nameOrText) || shows(nameOrText); }, mostSeconds);
}

bool Driver::settled() const {
    const auto& root = QMGame::gameStage();
    // A panel that slides away without a successor takes no lock, but the screen is not still yet.
    const auto& world = root.curWorld();
    return root.touchableRemark() > 0 && !root.isOperate() && !(world && world->isPanelLeaving()) &&
           !PngLoader::pending() && !Http::instance().busy();
}

void Driver::settle() {
    int calm = 0;
    // A single restless frame sets the count back to 0. The wait ends at the 13th calm check in a
    // row, one more than kCalmFrames.
    waitUntil("the screen to take touches", [&] { return (calm = settled() ? calm + 1 : 0) > kCalmFrames; });
}

void Driver::tap(std::string_view name, int index) {
    tapAt(areaOf(name, index).center());
    settle();
}

void Driver::tapText(std::string_view words, int index) {
    tapAt(pick(findText(words), words, index).center());
    settle();
}

// Press and lift each get a frame of their own, so the client sees the finger down before it goes
// up.
void Driver::tapAt(Point point) {
    press(point);
    lift();
}

void Driver::press(Point point) {
    touch(TouchPhase::Began, finger_ = point);
    frame();
}

void Driver::moveTo(Point point) {
    touch(TouchPhase::Moved, finger_ = point);
    frame();
}

void Driver::lift() {
    touch(TouchPhase::Ended, finger_);
    frame();
}

void Driver::drag(Point from, Point to, double seconds) {
    const int steps = std::max(1, static_cast<int>(seconds / kFrameSeconds));
    press(from);
    // Multiplying before dividing puts the last move exactly on the target: 4 steps from 0 to 100
    // give 25, 50, 75 and 100.
    for (int step = 1; step <= steps; ++step) moveTo(from + (to - from) * step / steps);
    lift();
}

void Driver::retype(const std::string& text) {
    auto& input = Input::instance();
    // Backspace erases what stands before the cursor, so the cursor has to go to the end first.
    input.keyPressed.emit(EditKey::End);
    for (int erased = 0; erased < kLongestTypedText; ++erased) input.keyPressed.emit(EditKey::Backspace);
    input.textTyped.emit(text);
    frame();
}

std::vector<Sighting> Driver::visible() const {
    std::vector<Sighting> sightings;
    const auto size = QMGame::stage().stageSize();
    gather(QMGame::stage(), {0, 0, size.width, size.height}, sightings);
    return sightings;
}

std::vector<Rect> Driver::find(std::string_view name) const {
    std::vector<Rect> areas;
    const DisplayObject* last = nullptr;
    for (const auto& [object, area] : visible()) {
        if (object->name() != name) continue;
        // The pieces of one control may all carry its name.
        const auto* control = dynamic_cast<const DisplayContainer*>(last);
        if (control && control->contains(object)) continue;
        // A sibling of the same name counts as a piece too if its centre lies in the area kept
        // last. That area exists whenever last is set, as both are stored together.
        if (last && last->parent() == object->parent() && areas.back().contains(area.center())) continue;
        areas.push_back(area);
        last = object;
    }
    return areas;
}

Rect Driver::areaOf(std::string_view name, int index) const {
    return pick(find(name), name, index);
}

std::vector<Rect> Driver::findText(std::string_view words) const {
    std::vector<Rect> areas;
    for (const auto& [object, area] : visible()) {
        if (const auto text = textOf(*object); text && text->find(words) != text->npos) areas.push_back(area);
    }
    return areas;
}

// A negative index picks the last area, the topmost one. With no areas or too high an index giveUp
// throws, so nothing is read out of range.
Rect Driver::pick(const std::vector<Rect>& areas, std::string_view what, int index) const {
    if (areas.empty() || index >= std::ssize(areas)) giveUp(fmt::format("found {} of \"{}\"", areas.size(), what));
    return index < 0 ? areas.back() : areas[index];
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const auto& sighting : visible()) {
        if (const auto text = textOf(*sighting.object)) texts.push_back(*text);
    }
    return texts;
}

bool Driver::shows(std::string_view words) const {
    return !findText(words).empty();
}

std::string Driver::world() const {
    const auto& world = QMGame::gameStage().curWorld();
    return world ? world->worldName() : "";
}

std::string Driver::panel() const {
    const auto& world = QMGame::gameStage().curWorld();
    return world ? world->currentPanelName() : "";
}

void Driver::screenshot(std::string_view name) {
    const auto png = encodePng(FrameLoop::instance().screenshot());
    const auto saved = Directory(projectPath("build/screens")).write(fmt::format("{}.png", name), png);
    if (!saved) giveUp(saved.error().message);
}

void Driver::giveUp(std::string_view problem) const {
    std::vector<std::string> names;
    for (const auto& sighting : visible()) {
        const auto& name = sighting.object->name();
        if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    throw std::runtime_error(fmt::format("{}\n  world {}, panel {}, touch count {}\n  names: {}\n  texts: {}", problem,
                                         world(), panel(), QMGame::gameStage().touchableRemark(), join(names, ", "),
                                         join(texts(), " | ")));
}

}
