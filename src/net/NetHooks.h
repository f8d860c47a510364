#pragma once

#include <string>
#include <vector>

#include "platform/Juggler.h"
#include "support/Signal.h"
#include "support/Value.h"

namespace veyra {

/// A question or a notice for the confirm dialog.
struct NetDialog {
    std::string text;
    bool hasCancel = false;
    Callback<> onConfirm;
    Callback<> onCancel;
};

/// All that the network layer asks of the layers above it. The application connects these once, at start-up.
class NetHooks {
public:
    static NetHooks& instance();

    /// Lock touch and show the loading indicator, and undo that. They always come in pairs.
    Signal<> showLoading;
    Signal<> removeLoading;
    /// While this is false a request locks touch but must not show the indicator.
    bool needShowLoading = true;

    /// An error id or a text for the short prompt.
    Signal<const std::string&> showTip;
    Signal<const NetDialog&> showDialog;
    /// The loading screen's line about a download that failed and is being tried again, empty once it has arrived.
    Signal<const std::string&> showUnreachable;
    Signal<> showFrameStatistics;

    /// A reply's changed sections, by DataEvent name. These four come in this order, before the reply's callbacks.
    Signal<const Value&> stateChanged;
    /// The names of the sections that a change touched, for the screens of the current world; never empty.
    Signal<const std::vector<std::string>&> dataEvents;
    Signal<> videosChanged;
    Signal<int> newMailCounted;
    /// The reply's reward mark, when it has one.
    Signal<const Value&> rewardsAdded;

    /// The player has logged out: both sound settings go back on and the last music is forgotten, then reLogin follows.
    Signal<> resetSound;
    /// The start-up runs again: call releaseLogin() and start over.
    Signal<> reLogin;
    /// The player would not try a command again. While the game starts, that leads back to the login.
    Signal<> resendDeclined;

    /// The game's animation clock. Until it is set, the runtime's clock serves.
    void setGameClock(Juggler& clock) { gameClock_ = refOf(&clock); }
    Juggler& gameClock() const;

private:
    WeakRef<Juggler> gameClock_;
};

}
