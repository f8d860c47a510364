#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The login page: the chosen server, the list of the others, and the way in. It gives way to the name screen if the
/// account has no role on that server.
class LoginSelect : public QMSprite {
public:
    explicit LoginSelect(Callback<> onEntered) : onEntered_(std::move(onEntered)) {}

protected:
    void init() override;

private:
    void cateaCurServer();
    void createServerList(const std::vector<Value>& servers);
    void choose(const Value& server);
    void showList(bool show);
    void onEnter();
    void askForName();
    /// The player is in, with a role old or new.
    void doComplete() { onEntered_(); }

    Callback<> onEntered_;
    Value chosen_;
    Ref<QMSprite> curServer_;
    Ref<QMSprite> chosenView_;
    Ref<QMSprite> serverList_;
};

}
