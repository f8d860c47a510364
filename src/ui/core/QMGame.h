#pragma once

#include <functional>

#include "platform/Time.h"
#include "support/Log.h"
#include "ui/core/DesignSpace.h"
#include "ui/core/QMJuggler.h"

namespace veyra {

class FrameLoop;
class GameSound;
class IRPCAdapter;
class QMAssetManager;
class QMGameStage;
class RpcCommandManager;
class Stage;

/// The hub through which screens reach the client's shared services.
class QMGame {
public:
    /// Frames a second: the display list and the game clock step at this rate.
    static constexpr int frameRate = kFrameRate;
    /// The design area's width and height, in design units.
    static constexpr double rawWidth = kDesignSize.width;
    static constexpr double rawHeight = kDesignSize.height;

    /// Fits the design space to a device of that size in pixels, starts the display list, the sound and the game
    /// clock, and makes the root stage.
    template <class Root>
    static Ref<Root> start(Size device) {
        startServices(device);
        return make<Root>();
    }

    /// Device pixels per design unit, and the inverse.
    static double globalScale() { return DesignSpace::current().globalScale; }
    static double antScale() { return DesignSpace::current().antScale; }
    /// The design area's top left corner, in device pixels.
    static double offsetX() { return DesignSpace::current().offset.x; }
    static double offsetY() { return DesignSpace::current().offset.y; }

    /// These two exist from start() on.
    static Stage& stage();
    static QMGameStage& gameStage();
    static GameSound& gameSound();
    static QMAssetManager& assetManager();
    /// Puts another asset manager in the place of the one that setParam() made.
    static void setAssetManager(Ref<QMAssetManager> manager);
    /// The display runtime, whose frames stop while the game is in the background.
    static FrameLoop& runtime();

    /// The command manager, on which screens queue their commands.
    static RpcCommandManager& rpcCommand();
    /// Gives the command manager its way to the game server, replacing any earlier one. Once a run.
    static void initRpc(Ref<IRPCAdapter> transport);
    /// Sends the queued commands through the request queue, if any are queued.
    static void forceCommit();
    /// Hands the command manager to the request queue and asks the queue to send, one batch in transit at a time.
    static void commitGlobalRpcs();

    /// The game clock: it runs inside the runtime's, at the battle's play speed.
    static QMJuggler& juggler();
    /// Freezes everything on the game clock, and lets it go on.
    static void stopJuggler();
    static void startJuggler();

    /// Makes the asset manager and hands the loading indicator's show and remove to showLoading() and
    /// removeLoading(). The root stage calls it as it starts.
    static void setParam();
    /// Locks touch and, unless the network layer asks for quiet, shows the loading indicator. They come in pairs.
    static void showLoading();
    static void removeLoading();
    /// Whether showLoading() shows the indicator as well. The periodic stamina refresh goes without it.
    static bool& needShowLoading();
    /// The loading indicator's show and remove; none before setParam().
    static inline std::function<void()> showLoadingFun;
    static inline std::function<void()> removeLoadingFun;

    /// Writes the values, one straight after another, as a line of the debug output. Only the builds of platform type
    /// "0" and "1" print it.
    template <class... Values>
    static void debug(const Values&... values) {
        if (!Log::instance().takesDebug()) return;
        std::string line;
        ((line += fmt::format("{}", values)), ...);
        Log::instance().write(Log::Level::Debug, line);
    }

    /// The device has a new size. The design space stays as it was fitted at start-up.
    static void checkResize(Size device);

private:
    static void startServices(Size device);
};

}
