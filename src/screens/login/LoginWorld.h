#pragma once

#include "ui/screen/ActiveWorld.h"

namespace veyra {

class LoginSelect;

/// Shows the login page until the player is in, and stays on screen until the first hub world replaces it.
class LoginWorld : public ActiveWorld {
public:
    /// The name of the handler that passes the page's "the player is in" on.
    static constexpr std::string_view Function_DoComplete = "doComplete";

    /// The page is made with the world. Its "the player is in" goes to the world's handler of that name, if it has
    /// one; that handler announces "complete" from the world, for whoever waits for the login.
    explicit LoginWorld(std::string_view handler = {});

    /// As a step of the start-up: shows this world.
    void commit();

    void hideNotify() override;

protected:
    void showNotify() override;

private:
    void doComplete();

    /// Built and put up as the world shows.
    Ref<LoginSelect> page_;
    /// The handler for the page's "the player is in", or none.
    void (LoginWorld::*pageComplete_)() = nullptr;
};

}
