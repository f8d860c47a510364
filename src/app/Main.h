#pragma once

#include "support/Object.h"

namespace veyra {

class DisplayObject;

/// The running client: it opens the window, shows the front picture, starts the root stage and follows the device in
/// and out of the background. Stop it by dropping it and then resetting the singletons.
class Main : public Object {
public:
    /// The first client made in this process, while it runs; null otherwise.
    static Main* instance() { return instance_; }

    ~Main() override;

protected:
    /// Throws std::runtime_error if no window can be opened.
    void init() override;

private:
    static inline Main* instance_ = nullptr;

    void showFrontPage();
    void removeFrontPage();
    static void setInBackground(bool inBackground);

    Ref<DisplayObject> frontPage_;
};

}
