#pragma once

#include "ui/screen/ActiveWorld.h"

namespace veyra {

/// Shows the login page until the player is in, and stays on screen until the first hub world replaces it.
class LoginWorld : public ActiveWorld {
public:
    explicit LoginWorld(Callback<> onEntered) : ActiveWorld(WorldName::Login), onEntered_(std::move(onEntered)) {}

    void hideNotify() override;

protected:
    void showNotify() override;

private:
    Callback<> onEntered_;
};

}
