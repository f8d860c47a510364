#pragma once

#include <vector>

#include "support/Object.h"
#include "ui/core/Accelerometer.h"

namespace veyra {

class DisplayObject;

/// The running client: it opens the window, shows the front picture, starts the root stage and follows the device in
/// and out of the background. Stop it by dropping it and then resetting the singletons.
class Main : public Object {
public:
    /// The first client made in this process, while it runs; null otherwise.
    static Main* instance() { return instance_; }
    /// The screens that follow the device's tilt (see ui/core/Accelerometer.h).
    static std::vector<IAceListener*>& aceCallClass() { return veyra::aceCallClass(); }

    ~Main() override;

    /// The picture shown until the loading screen can draw itself; null once it has gone, and while no client runs.
    static Ref<DisplayObject> frontPage() { return instance_ ? instance_->frontPage_ : nullptr; }
    /// Takes the front picture away, if it is still shown, or keeps it from being shown. The loading screen does so
    /// once its fonts are in.
    void removeFrontPage();

protected:
    /// Throws std::runtime_error if no window can be opened.
    void init() override;

private:
    static inline Main* instance_ = nullptr;

    void showFrontPage();
    void onDeactivate();
    void onActivate();
    static void setInBackground(bool inBackground);

    Ref<DisplayObject> frontPage_;
    /// The loading screen may draw itself before the picture is up, when its pictures are loaded already.
    bool frontPageRemoved_ = false;
};

}
