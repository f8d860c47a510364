#include <atomic>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include <fmt/format.h>

#include "display/DisplayObject.h"
#include "display/Stage.h"
#include "display/Touch.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "net/RpcCommandManager.h"
#include "platform/Http.h"
#include "protocol/RecordKey.h"
#include "sandbox/server/Section.h"
#include "support/Text.h"
#include "tests/journeys/Journey.h"
#include "ui/core/DesignSpace.h"
#include "ui/core/QMGame.h"
#include "ui/core/QMGameStage.h"

namespace veyra::testing {
namespace {

/// After this many actions the storm stops, and the game must come back to rest.
constexpr int kActionsBetweenCalms = 40;
/// A fight that the monkey started may take this long to end by itself before the screen counts as frozen.
constexpr double kLongestCalm = 240;
/// A screen at rest on which no touch can do anything may still be about to change by itself, for this long.
constexpr double kLongestDeadEnd = 60;
/// A touch lock that a screen holds while no request is on its way and no fight goes on is given back within this long.
constexpr double kLongestQuietLock = 20;
/// After a storm, a command still waits for its reply at most this long, however the player answered its questions.
constexpr double kLongestWaitingCommand = 60;
/// The share of requests that go wrong during a storm.
constexpr double kFaultRate = 0.2;

std::uint64_t setting(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

/// Taps and drags at random, mostly on what the screen shows, while the sandbox refuses, drops, holds back and garbles
/// replies. Everything follows from the seed, which every failure names.
class Monkey : public Journey {
protected:
    void play(std::uint64_t seed, int taps) {
        std::cout << "monkey: seed " << seed << ", " << taps << " taps\n" << std::flush;
        SCOPED_TRACE(::testing::Message() << "replay with scripts/monkey " << seed << " " << taps);
        random_.seed(seed);
        this->seed = seed;
        sandbox.setFaultSource([this](const sandbox::Request& request) { return fault(request); });
        try {
            // The storm begins with the first start, so that the loading and the login meet it too.
            start();
            for (int done = 0; done < taps;) {
                storm_ = true;
                for (int action = 0; action < kActionsBetweenCalms && done < taps; ++action) done += act();
                calm(done);
            }
            std::cout << fmt::format("monkey: seed {}: {} requests, {} faults, {} dialogs answered, seen {}", seed,
                                     sandbox.paths().size(), faults_.load(), dialogs_,
                                     join(std::vector(places_.begin(), places_.end()), " "))
                      << "\n"
                      << std::flush;
        } catch (const std::exception& problem) {
            std::cout << "monkey: seed " << seed << " FAILED: " << problem.what() << "\n" << std::flush;
            FAIL() << "seed " << seed << ": " << problem.what();
        }
    }

    /// Whether a finger would reach something that listens for touches, in itself or in what holds it, anywhere on the
    /// visible objects.
    bool anythingToTouch() const {
        if (QMGame::gameStage().touchableRemark() != 1) return false;
        auto& stage = QMGame::stage();
        for (const auto& [object, area] : visible()) {
            if (!kDesignArea.contains(area.center())) continue;
            const auto point = DesignSpace::current().toStage(area.center());
            for (const DisplayObject* hit = stage.hitTest(point, HitMode::Touch); hit; hit = hit->parent()) {
                if (hit->hasEventListener(kTouch)) return true;
            }
        }
        return false;
    }

private:
    /// One touch or pause; gives the number of taps that it made.
    int act() {
        const double dice = unit();
        int taps = 1;
        if (dice < 0.55) {
            const auto targets = namedTargets();
            tapAt(targets.empty() ? anywhere() : targets[below(targets.size())]);
        } else if (dice < 0.75) {
            tapAt(anywhere());
        } else if (dice < 0.9) {
            drag(anywhere(), anywhere(), 0.05 + 0.4 * unit());
        } else {
            taps = 0;
            wait(3 * unit());
        }
        // A held reply comes some actions later, or at the next calm.
        if (sandbox.heldCount() > 0 && unit() < 0.3) sandbox.releaseHeld();
        frames(static_cast<int>(below(8)));
        places_.insert(panel().empty() ? world() : panel());
        return taps;
    }

    /// Lets the network come back and answers its dialogs; then the game must take touches again, and some touch must
    /// be able to change the screen.
    void calm(int done) {
        storm_ = false;
        sandbox.releaseHeld();
        comeToRest(done);
        for (double waited = 0; !anythingToTouch(); waited += 0.5) {
            if (waited > kLongestDeadEnd) {
                throw std::runtime_error(
                    fmt::format("after {} taps the game has come to a dead end: nothing on the screen of world {}, "
                                "panel {} takes a touch; it shows {} objects and \"{}\"",
                                done, world(), panel(), visible().size(), join(texts(), "|")));
            }
            wait(0.5);
            comeToRest(done);
        }
        // What the storm left unanswered goes out once the player says so: a question declined comes back.
        for (double waited = 0; RpcCommandManager::instance().count() > 0; waited += 0.5) {
            if (waited > kLongestWaitingCommand) {
                throw std::runtime_error(
                    fmt::format("after {} taps {} commands stay unanswered in world {}, panel {}; "
                                "it shows \"{}\"",
                                done, RpcCommandManager::instance().count(), world(), panel(), join(texts(), "|")));
            }
            if (has("dialog") && has("queding")) {
                tap("queding");
                ++dialogs_;
            } else {
                wait(0.5);
            }
        }
        checkBooks(done);
    }

    /// Once the network is back and the screen at rest, the client counts what the server's books hold: nothing
    /// charged twice or given twice that the player doesn't see, nothing lost, nothing below zero.
    void checkBooks(int done) {
        if (world() == WorldName::Login || world() == WorldName::Preloader) return;
        const auto& client = GameConfig::instance().role;
        if (client.roleId.empty()) return;
        std::optional<sandbox::Role> server;
        try {
            server = sandbox.role();
        } catch (const std::bad_optional_access&) {
            return;
        }
        if (server->get(sandbox::section::Role, "roleId").toText() != client.roleId) return;
        const auto differ = [&](std::string_view id, double shown, double held) {
            if (shown == held && held >= 0) return;
            const auto commands = sandbox.commands();
            std::vector<std::string> last;
            for (auto command = commands.end() - std::min<std::ptrdiff_t>(std::ssize(commands), 6);
                 command != commands.end(); ++command) {
                last.push_back(fmt::format("{}/{}", command->action, command->type));
            }
            throw std::runtime_error(
                fmt::format("after {} taps in world {}, panel {}, the client counts {} of {} and "
                            "the server {}; the last commands were {}; it shows \"{}\"",
                            done, world(), panel(), shown, id, held, join(last, " "), join(texts(), "|")));
        };
        // Stamina and training points grow with the clock, which the client only estimates between replies.
        for (const auto* currency : {&client.gold, &client.credit, &client.skillPoint, &client.exp, &client.pvpCoin,
                                     &client.pvpScore, &client.vipScore}) {
            differ(currency->id, currency->ct, server->amount(Value(currency->id)));
        }
        for (const auto& [id, stacks] : server->get(sandbox::section::Item, RecordKey::Items).members()) {
            differ(id, DataHelper::getItemCount(id), server->amount(Value(id)));
        }
    }

    void comeToRest(int done) {
        double locked = 0;
        for (double waited = 0; !atRest(); waited += 0.5) {
            // A lock kept through quiet, outside a fight that plays by itself, is a freeze that a player would see.
            const bool quiet = !Http::instance().busy() && sandbox.heldCount() == 0 && world() != WorldName::Fight;
            locked = quiet && QMGame::gameStage().touchableRemark() != 1 ? locked + 0.5 : 0;
            if (locked > kLongestQuietLock) {
                throw std::runtime_error(
                    fmt::format("after {} taps a touch lock is held for {} s with nothing on its "
                                "way, in world {}, panel {}, touch count {}",
                                done, locked, world(), panel(), QMGame::gameStage().touchableRemark()));
            }
            if (waited > kLongestCalm) {
                throw std::runtime_error(
                    fmt::format("after {} taps the screen stays frozen in world {}, panel {}, "
                                "touch count {}",
                                done, world(), panel(), QMGame::gameStage().touchableRemark()));
            }
            if (has("dialog") && shows("OK")) {
                tapText("OK");
                ++dialogs_;
                continue;
            }
            wait(0.5);
        }
    }

    bool atRest() {
        // The loading screen has nothing to touch: while it shows, the game is not back.
        if (world().empty() || world() == WorldName::Preloader) return false;
        if (!settled() || QMGame::gameStage().touchableRemark() != 1) return false;
        settle();
        return settled() && QMGame::gameStage().touchableRemark() == 1;
    }

    /// The middles of the named things on the screen, where buttons and rows mostly are.
    std::vector<Point> namedTargets() const {
        std::vector<Point> points;
        for (const auto& [object, area] : visible()) {
            const auto middle = area.center();
            if (!object->name().empty() && kDesignArea.contains(middle)) points.push_back(middle);
        }
        return points;
    }

    Point anywhere() { return {kDesignArea.width * unit(), kDesignArea.height * unit()}; }
    double unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    std::size_t below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    /// Runs on a serving thread, one request at a time. A request's fate depends on the seed, its path and how often
    /// that path came before, so that files fetched side by side don't take each other's faults.
    Fault fault(const sandbox::Request& request) {
        if (!storm_) return {};
        const auto turn = seen_[request.path]++;
        std::mt19937_64 dice(seed ^ std::hash<std::string>()(request.path) ^ (turn * 0x9E3779B97F4A7C15ULL));
        std::uniform_real_distribution<double> unit(0, 1);
        if (unit(dice) >= kFaultRate) return {};
        ++faults_;
        switch (dice() % 7) {
            case 0: return Fault::drop();
            case 1: return Fault::refuse();
            case 2: return Fault::hold();
            case 3: return Fault::garble();
            case 4: return Fault::reply("", 503);
            case 5: return Fault::lose();
            default: {
                // Cut off in the middle, or with one byte changed.
                const auto where = unit(dice);
                const bool cut = dice() % 2 == 0;
                return {.kind = Fault::Kind::Rewrite, .rewrite = [where, cut](std::string& body) {
                            if (body.empty()) return;
                            const auto at = static_cast<std::size_t>(where * static_cast<double>(body.size() - 1));
                            if (cut)
                                body.resize(at);
                            else
                                body[at] = static_cast<char>(body[at] ^ 0x5A);
                        }};
            }
        }
    }

    std::mt19937_64 random_;
    std::atomic<bool> storm_ = false;
    std::map<std::string, std::uint64_t> seen_;
    std::atomic<int> faults_ = 0;
    int dialogs_ = 0;
    std::set<std::string> places_;
};

/// A short run for every test; scripts/monkey SEED TAPS runs longer ones.
TEST_F(Monkey, PlaysThroughAStormyNetworkWithoutCrashOrFreeze) {
    const auto seed = setting("VEYRA_MONKEY_SEED", 1);
    const auto taps = static_cast<int>(setting("VEYRA_MONKEY_TAPS", 300));
    const long before = DisplayObject::liveCount();
    play(seed, taps);
    stop();
    EXPECT_EQ(DisplayObject::liveCount(), before) << "seed " << seed << ": display objects outlive the client";
}

/// The check that ends a run on a dead end: a blank screen, or one of things that take no touch, is one; the login
/// screen is not.
TEST_F(Monkey, TellsADeadEndFromAScreenThatTakesTouches) {
    start();
    waitFor("login_enter");
    settle();
    ASSERT_TRUE(anythingToTouch());
    std::vector<Ref<DisplayObject>> shown;
    for (const auto& child : QMGame::stage().children()) {
        if (!child->visible()) continue;
        shown.push_back(child);
        child->setTouchable(false);
    }
    EXPECT_FALSE(anythingToTouch()) << "nothing on the screen takes a touch";
    for (const auto& child : shown) {
        child->setTouchable(true);
        child->setVisible(false);
    }
    EXPECT_FALSE(anythingToTouch()) << "a blank screen";
    for (const auto& child : shown) child->setVisible(true);
    EXPECT_TRUE(anythingToTouch());
    stop();
}

}
}
