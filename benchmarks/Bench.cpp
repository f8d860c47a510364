// Measures the figures that keep the game quick and lean, and prints them one a line: name, value, target. It plays the
// real client against the real sandbox, offscreen, as the journeys do, but draws its frames and times them.

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "config/GameData.h"
#include "model/GameConfig.h"
#include "platform/Bitmap.h"
#include "platform/Directory.h"
#include "platform/FrameLoop.h"
#include "platform/Http.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "platform/Window.h"
#include "protocol/ItemId.h"
#include "sandbox/server/Content.h"
#include "sandbox/server/Role.h"
#include "support/Json.h"
#include "tests/journeys/BattleJourney.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/screen/ActiveWorld.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The processor time of the calling thread. Waits for the server, for decoding and for the rasteriser's threads are
/// not in it, so it is the work that the thread itself does.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the renderer hands to SDL is recorded here, so that the same frame can be drawn again without the game, and the
// time spent inside SDL can be told from the game's own.
struct Geometry {
    SDL_Texture* texture;
    std::vector<float> xy, uv;
    std::vector<SDL_Color> colors;
    std::vector<char> indices;
    int vertices, indexCount, indexSize;
};

struct Call {
    enum class Kind { Clear, Clip, Geometry, Blend, Color, Present } kind;
    std::optional<SDL_Rect> clip;
    SDL_BlendMode blend{};
    SDL_Color color{};
    std::size_t geometry = 0;
};

struct Recording {
    SDL_Renderer* renderer = nullptr;
    bool on = false;
    std::vector<Call> calls;
    std::vector<Geometry> geometries;
    /// Spent inside the renderer's SDL calls since the last reset, in all and as this thread's processor time.
    double sdlSeconds = 0;
    double sdlThreadSeconds = 0;
} recording;

template <typename Function>
Function real(const char* name) {
    static_assert(std::is_pointer_v<Function>);
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// How many timed calls are under way: a timed call that makes another, as SDL filling a texture through OpenGL, is
/// counted once.
int timedDepth = 0;

/// Times an SDL call and records it if need be.
template <typename Run>
int timed(Run run) {
    if (timedDepth > 0) return run();
    ++timedDepth;
    const auto start = Clock::now();
    const double startThread = threadSeconds();
    const int result = run();
    recording.sdlThreadSeconds += threadSeconds() - startThread;
    recording.sdlSeconds += secondsSince(start);
    --timedDepth;
    return result;
}

/// The OpenGL calls by which the game fills a texture itself, in SDL's context, when it keeps its pixels packed: the
/// graphics driver's work, as when SDL fills one.
using TexImage2D = void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
using TexSubImage2D = void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
TexImage2D realTexImage2D = nullptr;
TexSubImage2D realTexSubImage2D = nullptr;

void timedTexImage2D(unsigned target, int level, int inner, int width, int height, int border, unsigned format,
                     unsigned type, const void* pixels) {
    timed([&] {
        realTexImage2D(target, level, inner, width, height, border, format, type, pixels);
        return 0;
    });
}

void timedTexSubImage2D(unsigned target, int level, int x, int y, int width, int height, unsigned format, unsigned type,
                        const void* pixels) {
    timed([&] {
        realTexSubImage2D(target, level, x, y, width, height, format, type, pixels);
        return 0;
    });
}

template <typename Item>
std::vector<Item> copyStrided(const void* first, int stride, int count, int width) {
    std::vector<Item> items;
    if (!first) return items;
    items.reserve(static_cast<std::size_t>(count) * static_cast<std::size_t>(width));
    const auto* bytes = static_cast<const char*>(first);
    for (int at = 0; at < count; ++at) {
        const auto* item = reinterpret_cast<const Item*>(bytes + static_cast<std::ptrdiff_t>(at) * stride);
        items.insert(items.end(), item, item + width);
    }
    return items;
}

}

extern "C" {

int SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                          const SDL_Color* color, int colorStride, const float* uv, int uvStride, int vertices,
                          const void* indices, int indexCount, int indexSize) {
    static const auto next = real<decltype(&SDL_RenderGeometryRaw)>("SDL_RenderGeometryRaw");
    recording.renderer = renderer;
    if (recording.on) {
        recording.calls.push_back({.kind = Call::Kind::Geometry, .geometry = recording.geometries.size()});
        const auto* first = static_cast<const char*>(indices);
        recording.geometries.push_back(
            {texture, copyStrided<float>(xy, xyStride, vertices, 2), copyStrided<float>(uv, uvStride, vertices, 2),
             copyStrided<SDL_Color>(color, colorStride, vertices, 1),
             first ? std::vector<char>(first, first + static_cast<std::ptrdiff_t>(indexCount) * indexSize)
                   : std::vector<char>(),
             vertices, indexCount, indexSize});
    }
    return timed([&] {
        return next(renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, vertices, indices, indexCount,
                    indexSize);
    });
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static const auto next = real<decltype(&SDL_RenderSetClipRect)>("SDL_RenderSetClipRect");
    recording.renderer = renderer;
    if (recording.on)
        recording.calls.push_back({.kind = Call::Kind::Clip, .clip = rect ? std::optional(*rect) : std::nullopt});
    return timed([&] { return next(renderer, rect); });
}

int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blend) {
    static const auto next = real<decltype(&SDL_SetRenderDrawBlendMode)>("SDL_SetRenderDrawBlendMode");
    recording.renderer = renderer;
    if (recording.on) recording.calls.push_back({.kind = Call::Kind::Blend, .blend = blend});
    return timed([&] { return next(renderer, blend); });
}

int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    static const auto next = real<decltype(&SDL_SetRenderDrawColor)>("SDL_SetRenderDrawColor");
    recording.renderer = renderer;
    if (recording.on) recording.calls.push_back({.kind = Call::Kind::Color, .color = {r, g, b, a}});
    return timed([&] { return next(renderer, r, g, b, a); });
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    static const auto next = real<decltype(&SDL_RenderClear)>("SDL_RenderClear");
    recording.renderer = renderer;
    if (recording.on) recording.calls.push_back({.kind = Call::Kind::Clear});
    return timed([&] { return next(renderer); });
}

// Making the renderer, and making, filling and dropping textures, is the renderer's work too.
SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    static const auto next = real<decltype(&SDL_CreateRenderer)>("SDL_CreateRenderer");
    SDL_Renderer* renderer = nullptr;
    timed([&] {
        renderer = next(window, index, flags);
        return 0;
    });
    return renderer;
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    static const auto next = real<decltype(&SDL_CreateTexture)>("SDL_CreateTexture");
    SDL_Texture* texture = nullptr;
    timed([&] {
        texture = next(renderer, format, access, w, h);
        return 0;
    });
    return texture;
}

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    static const auto next = real<decltype(&SDL_UpdateTexture)>("SDL_UpdateTexture");
    return timed([&] { return next(texture, rect, pixels, pitch); });
}

// Binding a texture runs every drawing queued before it.
int SDL_GL_BindTexture(SDL_Texture* texture, float* width, float* height) {
    static const auto next = real<decltype(&SDL_GL_BindTexture)>("SDL_GL_BindTexture");
    return timed([&] { return next(texture, width, height); });
}

int SDL_GL_UnbindTexture(SDL_Texture* texture) {
    static const auto next = real<decltype(&SDL_GL_UnbindTexture)>("SDL_GL_UnbindTexture");
    return timed([&] { return next(texture); });
}

void* SDL_GL_GetProcAddress(const char* name) {
    static const auto next = real<decltype(&SDL_GL_GetProcAddress)>("SDL_GL_GetProcAddress");
    void* found = next(name);
    if (!found) return found;
    const std::string_view wanted(name);
    if (wanted == "glTexImage2D") {
        realTexImage2D = reinterpret_cast<TexImage2D>(found);
        return reinterpret_cast<void*>(&timedTexImage2D);
    }
    if (wanted == "glTexSubImage2D") {
        realTexSubImage2D = reinterpret_cast<TexSubImage2D>(found);
        return reinterpret_cast<void*>(&timedTexSubImage2D);
    }
    return found;
}

void SDL_DestroyTexture(SDL_Texture* texture) {
    static const auto next = real<decltype(&SDL_DestroyTexture)>("SDL_DestroyTexture");
    timed([&] {
        next(texture);
        return 0;
    });
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto next = real<decltype(&SDL_RenderPresent)>("SDL_RenderPresent");
    recording.renderer = renderer;
    if (recording.on) recording.calls.push_back({.kind = Call::Kind::Present});
    // Offscreen, presenting flushes nothing, so the frames' work would pile up until something reads pixels.
    // The library goes with its window, so the function is looked up afresh.
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    timed([&] {
        next(renderer);
        if (finish) finish();
        return 0;
    });
}
}

namespace veyra::testing {
namespace {

/// Draws a recorded frame again, straight through SDL, and gives how long that took.
double replayFrame(SDL_Renderer* renderer) {
    static const auto geometry = real<decltype(&SDL_RenderGeometryRaw)>("SDL_RenderGeometryRaw");
    static const auto clip = real<decltype(&SDL_RenderSetClipRect)>("SDL_RenderSetClipRect");
    static const auto blend = real<decltype(&SDL_SetRenderDrawBlendMode)>("SDL_SetRenderDrawBlendMode");
    static const auto color = real<decltype(&SDL_SetRenderDrawColor)>("SDL_SetRenderDrawColor");
    static const auto clear = real<decltype(&SDL_RenderClear)>("SDL_RenderClear");
    const auto start = Clock::now();
    for (const Call& call : recording.calls) {
        switch (call.kind) {
            case Call::Kind::Clear: clear(renderer); break;
            case Call::Kind::Clip: clip(renderer, call.clip ? &*call.clip : nullptr); break;
            case Call::Kind::Blend: blend(renderer, call.blend); break;
            case Call::Kind::Color: color(renderer, call.color.r, call.color.g, call.color.b, call.color.a); break;
            case Call::Kind::Present: SDL_RenderPresent(renderer); break;
            case Call::Kind::Geometry: {
                const Geometry& g = recording.geometries[call.geometry];
                geometry(renderer, g.texture, g.xy.data(), 2 * sizeof(float), g.colors.data(), sizeof(SDL_Color),
                         g.uv.empty() ? nullptr : g.uv.data(), 2 * sizeof(float), g.vertices,
                         g.indices.empty() ? nullptr : g.indices.data(), g.indexCount, g.indexSize);
                break;
            }
        }
    }
    return secondsSince(start);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

void report(std::string_view name, double value, std::string_view target) {
    fmt::print("{} {} {}\n", name, value, target);
    std::fflush(stdout);
}

/// The most anonymous memory (heap and the process's own buffers, not mapped files) that the process has held while
/// it ran, read from the kernel every few milliseconds on a thread of its own.
class AnonymousPeak {
public:
    AnonymousPeak()
        : thread_([this](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  kilobytes_ = std::max(kilobytes_.load(), now());
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}

    double megabytes() const { return static_cast<double>(std::max(kilobytes_.load(), now())) / 1024; }

private:
    static long now() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("RssAnon:")) return std::stol(line.substr(8));
        }
        return 0;
    }

    std::atomic<long> kilobytes_ = 0;
    std::jthread thread_;
};

/// The sandbox's clock, which the client's process moves and the server's process reads.
struct SharedClock {
    std::atomic<double> now;
};
static_assert(std::atomic<double>::is_always_lock_free);

/// Where the server of the other process listens, the session of the role that it made, and the fights that it
/// built, by their seeds.
struct Publisher {
    std::string address, session;
    Value fights;
};

/// The seeds of the fights that the bench plays.
constexpr int kMainFight = 7;
constexpr int kShortFights = 24;

class Bench : public BattleJourney {
public:
    explicit Bench(Publisher publisher, SharedClock& clock)
        : BattleJourney(Sandbox::Elsewhere{}), publisher_(std::move(publisher)) {
        serverAddress = publisher_.address;
        clockMoved = [&clock](double now) { clock.now = now; };
    }

    void TestBody() override {}

    /// Serves the client of the other process until it ends: makes a role of level 12, gives its session and the
    /// fights' data on the pipe, and keeps its clock with that process's. The fights are built here, from the server's
    /// tables, so that the client's process holds none of them.
    [[noreturn]] static void serve(SharedClock& clock, int pipe) {
        struct FightMaker : BattleJourney {
            void TestBody() override {}
            using BattleJourney::fiveAgainstFive;
        } maker;
        Sandbox& server = maker.sandbox;
        server.setFaultSource([&](const sandbox::Request&) {
            server.setTime(clock.now);
            return Fault();
        });
        // The bench measures the game, not its lessons: the role meets no guide, as the journeys' roles don't.
        server.setTable("newbee", Value::array({{{"id", 470000}}}));
        server.setTable("newbeeWeak", Value::array());
        const auto session = server.createRole();
        server.editRole([&](sandbox::Role& role) {
            role.grant(itemId::Experience,
                       sandbox::experienceFor(role.content(), "roleExp", 12) - role.amount(itemId::Experience));
            fillLists(role, server.now());
        });
        Value fights;
        for (int seed = 1; seed <= kShortFights; ++seed) fights.set(std::to_string(seed), maker.fiveAgainstFive(seed));
        fights.set(std::to_string(kMainFight), maker.fiveAgainstFive(kMainFight));
        const auto line = fmt::format("{}\n{}\n{}\n", server.address(), session, toJson(fights));
        if (write(pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(1);
        close(pipe);
        for (;;) pause();
    }

    /// Full lists for the panels: every hero, a stack of every prop and fragment, pieces of equipment and mail.
    static void fillLists(sandbox::Role& role, double now) {
        const auto& content = role.content();
        for (const char* table : {"hero", "item", "debris", "equip"}) {
            for (const Value& row : content.rows(table)) {
                const bool single = table == std::string_view("hero");
                const bool equipment = table == std::string_view("equip");
                role.grant(row["id"], single ? 1 : equipment ? 8 : 20);
            }
        }
        for (int mail = 0; mail < 40; ++mail) {
            role.post({{"t", "mail_welcome_title"},
                       {"c", {{"mail_welcome_body", {{"GEMS", mail}}}}},
                       {"s", "The Wardens"},
                       {"ax", Value::array({Value::array({itemId::number(itemId::Gold), 100 + mail})})}},
                      now);
        }
    }

    void run() {
        AnonymousPeak anonymous;
        rememberSession(publisher_.session);
        goHome();
        fight();
        start();
        warmStart();
        panelsAndLeaks();
        // The server runs in a process of its own, as it does for a player, and builds the fights' data there, so
        // this is the client's peak alone.
        report("client_anon_mb", std::round(anonymous.megabytes()), "150");
        report("texture_mb", std::round(static_cast<double>(peakTextureBytes_) / (1 << 20)), "128");
        // With the rasteriser's libraries and the textures that a graphics card would hold.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        report("peak_rss_mb", std::round(static_cast<double>(usage.ru_maxrss) / 1024), "informative");
        lookups();
    }

private:
    Publisher publisher_;
    std::size_t peakTextureBytes_ = 0;

    /// Keeps the most decoded texture memory that the asset manager has held.
    void countTextures() { peakTextureBytes_ = std::max(peakTextureBytes_, QMGame::assetManager().textureBytes()); }

    /// Draws a frame, as the program does after each step.
    static void draw() { FrameLoop::instance().draw(); }

    void fight() {
        const Value data = fightOf(kMainFight);
        Battle headless(make<FightFormat>(data, FightType::FIGHTTYPE_PVP, true));
        const auto headlessStart = Clock::now();
        headless.start();
        headless.runToEnd();
        const double headlessSeconds = secondsSince(headlessStart);

        FightManager::getInstance().playVideo(data);
        settle();
        std::vector<double> gameShares, frameSeconds, floorSeconds;
        int shownFrames = 0, mostCalls = 0;
        while (!battle().outcome()) {
            ++shownFrames;
            recording.sdlSeconds = 0;
            // Every tenth frame is recorded and drawn again straight through SDL.
            auto* renderer = recording.renderer;
            recording.on = shownFrames % 10 == 0 && renderer;
            recording.calls.clear();
            recording.geometries.clear();
            const auto frameStart = Clock::now();
            frames(1);
            draw();
            const double whole = secondsSince(frameStart);
            gameShares.push_back((whole - recording.sdlSeconds) * 60);
            mostCalls = std::max(mostCalls, Renderer::instance().statistics().drawCalls);
            countTextures();
            if (recording.on) {
                recording.on = false;
                frameSeconds.push_back(whole);
                floorSeconds.push_back(replayFrame(renderer));
            }
        }
        double frames = 0, floor = 0;
        for (std::size_t at = 0; at < frameSeconds.size(); ++at) frames += frameSeconds[at], floor += floorSeconds[at];
        report("frame_vs_floor", floor > 0 ? frames / floor : 0, "1.15");
        report("frame_cpu_share", percentile(gameShares, 0.99), "0.06");
        report("battle_draw_calls", mostCalls, "40");
        report("battle_vs_realtime", shownFrames / 60.0 / headlessSeconds, "50000");
        wait(3);
        tap("fightClip");
        QMGame::gameStage().setWorld(WorldName::Build);
        settle();
    }

    /// The second start finds the tables and files kept. It is timed to the home screen, with one frame drawn there,
    /// and compared with opening a window and decoding and uploading the atlases that the home screen holds.
    void warmStart() {
        stop();
        const auto begin = Clock::now();
        double idle = 0;
        // Frames in which nothing is loading and little happens are scripted waits, and are skipped.
        const auto stepUntil = [&](const std::function<bool()>& done) {
            for (int calm = 0; calm < 12; calm = done() ? calm + 1 : 0) {
                const auto frameStart = Clock::now();
                frames(1);
                if (!Http::instance().busy() && !PngLoader::pending() && secondsSince(frameStart) < 0.002) {
                    idle += secondsSince(frameStart);
                }
            }
        };
        start();
        stepUntil([&] { return has("login_enter") && settled(); });
        tapAt(areaOf("login_enter").center());
        stepUntil([&] { return world() != WorldName::Login && settled(); });
        if (panel() == PanelRemark::NOTICE_PANEL) {
            tapAt(areaOf("noticeCloseBtn").center());
            stepUntil([&] { return panel() != PanelRemark::NOTICE_PANEL && settled(); });
        }
        draw();
        const double startSeconds = secondsSince(begin) - idle;

        std::vector<std::string> atlases;
        const auto folder = std::filesystem::path(packageDirectory().path()) / "assets/atf/pngs";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".png") continue;
            const auto name = std::filesystem::relative(entry.path(), folder).replace_extension().string();
            if (QMGame::assetManager().hasAtlas(name)) atlases.push_back(entry.path().string());
        }
        stop();
        const auto floorStart = Clock::now();
        setSingleton(make<Window>(WindowOptions{.size = kDesignSize, .offscreen = true}));
        auto& renderer = Renderer::instance();
        renderer.beginFrame();
        std::vector<Ref<Texture>> textures;
        for (const auto& path : atlases) {
            const auto bytes = Directory(std::filesystem::path(path).parent_path().string())
                                   .read(std::filesystem::path(path).filename().string());
            auto bitmap = decodeBitmap(*bytes, path);
            if (!bitmap) continue;
            textures.push_back(make<Texture>(std::move(*bitmap)));
            renderer.draw(textures.back(), {.corners = cornersOf({0, 0, 1, 1}), .source = {0, 0, 1, 1}});
        }
        renderer.endFrame();
        const double floorSeconds = secondsSince(floorStart);
        textures.clear();
        resetSingletons();
        report("start_vs_floor", startSeconds / floorSeconds, "1.25");
        start();
        goHome();
        // The game draws every frame, so it has made its renderer before any panel opens.
        draw();
    }

    /// Display objects and textures, as far as they are counted.
    static long census() { return DisplayObject::liveCount() + Texture::liveCount(); }

    /// The frames while panels open, in sixtieths of a second: whole, and the game's own work alone.
    struct PanelFrames {
        double longestWhole = 0;
        std::vector<double> ownWork;
    };

    void switchPanels(int count, PanelFrames& measured) {
        static constexpr std::string_view kPanels[] = {PanelRemark::EMAIL_PANEL,     PanelRemark::MISSION_PANEL,
                                                       PanelRemark::HERO_MAIN_PANEL, PanelRemark::ROLE_BAG_PANEL,
                                                       PanelRemark::STORE_PANEL,     PanelRemark::PVP_STORE_PANEL,
                                                       PanelRemark::SETTING_PANEL,   PanelRemark::MAIN_PANEL};
        for (int done = 0; done < count; ++done) {
            auto frameStart = Clock::now();
            recording.sdlThreadSeconds = 0;
            double threadStart = threadSeconds();
            QMGame::gameStage().curWorld()->setActivePanel(kPanels[done % std::size(kPanels)]);
            for (int calm = 0; calm < 12; calm = settled() ? calm + 1 : 0) {
                // The driver runs a frame only once the pictures being decoded are in, but the game goes on drawing
                // meanwhile, with the decoding on threads of its own, so that wait is left out. The wait for the
                // server's replies stays in the whole frame, since the handlers run in the same call; the game's
                // own work is this thread's processor time outside SDL, which no wait adds to.
                const auto waitStart = Clock::now();
                PngLoader::waitForDecoding();
                frameStart += Clock::now() - waitStart;
                frames(1);
                draw();
                measured.longestWhole = std::max(measured.longestWhole, secondsSince(frameStart) * 60);
                measured.ownWork.push_back((threadSeconds() - threadStart - recording.sdlThreadSeconds) * 60);
                countTextures();
                frameStart = Clock::now();
                recording.sdlThreadSeconds = 0;
                threadStart = threadSeconds();
            }
        }
    }

    void relogin() {
        tap("settingBtn");
        tap("chooseBg", 0);
        tap("jinru");
        tap("queding");
        login();
        if (panel() == PanelRemark::NOTICE_PANEL) tap("noticeCloseBtn");
    }

    /// The data of a fight that the server's process built.
    Value fightOf(int seed) const {
        const Value& data = publisher_.fights[std::to_string(seed)];
        if (!data.isObject()) throw std::runtime_error(fmt::format("the server built no fight of seed {}", seed));
        return data;
    }

    void shortFight(int seed) {
        FightManager::getInstance().playVideo(fightOf(seed));
        settle();
        countTextures();
        waitForTheEnd();
        wait(3);
        tap("fightClip");
        QMGame::gameStage().setWorld(WorldName::Build);
        settle();
    }

    /// One round is 40 panel switches, 4 fights and a re-login.
    void round(int number, PanelFrames& measured) {
        switchPanels(40, measured);
        for (int fight = 0; fight < 4; ++fight) shortFight(1 + number * 4 + fight);
        relogin();
        wait(5);
    }

    /// 240 panel switches, 24 fights and 6 re-logins; the leaks are counted after the first round.
    void panelsAndLeaks() {
        // The first round opens every panel cold, so it is measured too.
        PanelFrames measured;
        round(0, measured);
        const long before = census();
        for (int number = 1; number <= 5; ++number) round(number, measured);
        report("panel_open_cpu_share", std::ranges::max(measured.ownWork), "0.5");
        report("panel_open_cpu_p99", percentile(measured.ownWork, 0.99), "0.25");
        // Mesa's software rasteriser is in it, which a graphics card would spare.
        report("panel_open_frames", measured.longestWhole, "informative");
        report("leaked_objects", static_cast<double>(census() - before), "0");
    }

    /// The time of one row lookup in a table of 50 rows, and then of 5,000.
    void lookups() {
        const auto timeLookups = [](int rows) {
            auto table = Value::array();
            for (int row = 0; row < rows; ++row) table.push({{"id", 60000 + row}, {"name", "x"}});
            GameData::loadTable("item", table);
            std::mt19937 dice(1);
            std::vector<Value> ids;
            for (int id = 0; id < 1000; ++id) ids.emplace_back(60000 + static_cast<int>(dice() % rows));
            const auto begin = Clock::now();
            std::size_t found = 0;
            for (int round = 0; round < 1000; ++round) {
                for (const Value& id : ids) found += GameData::getItemConfig(id).isObject();
            }
            if (found == 0) std::abort();
            return secondsSince(begin);
        };
        timeLookups(50);
        report("lookup_growth", timeLookups(5000) / timeLookups(50), "2");
    }
};

}
}

// An error ends the run with its message, as a failed measurement should.
int main() {  // NOLINT(bugprone-exception-escape)
    using veyra::testing::Bench;
    // The server's process is forked before this one has started a thread or grown, and it ends with this one.
    void* page =
        mmap(nullptr, sizeof(veyra::testing::SharedClock), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    int pipes[2];
    if (page == MAP_FAILED || pipe(pipes) != 0) return 1;
    auto& clock = *new (page) veyra::testing::SharedClock{veyra::testing::Sandbox::startTime()};
    const pid_t server = fork();
    if (server < 0) return 1;
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(pipes[0]);
        Bench::serve(clock, pipes[1]);
    }
    close(pipes[1]);
    std::string received;
    char buffer[256];
    for (ssize_t got; (got = read(pipes[0], buffer, sizeof buffer)) > 0;) received.append(buffer, got);
    close(pipes[0]);
    const auto first = received.find('\n');
    const auto second = first == std::string::npos ? first : received.find('\n', first + 1);
    auto fights = veyra::parseJson(second == std::string::npos ? "" : received.substr(second + 1), "the fights");
    if (!fights || received.back() != '\n') {
        fmt::print(stderr, "veyra-bench: the sandbox server did not start\n");
        return 1;
    }
    veyra::testing::Publisher publisher{received.substr(0, first), received.substr(first + 1, second - first - 1),
                                        std::move(*fights)};
    std::string().swap(received);
    {
        Bench bench(std::move(publisher), clock);
        bench.run();
    }
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
}
