#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class EnterNameCon;

/// A row of the server list has been picked.
struct ServerPick : Event {
    Value server;
};

/// The login page: the chosen server, the list of the others, and the way in. It gives way to the name screen if the
/// account has no role on that server, and announces kComplete once the player is in.
class LoginSelect : public QMSprite {
public:
    /// Sent by the server list with the record of the row that a touch has ended on.
    static constexpr EventType<ServerPick> SELECT_SERVER{"SELECT_SERVER"};

    /// Builds the page: reads the servers and shows the chosen one. Its world runs it as it shows, since the servers
    /// are known only once the version reply is in; making the page builds nothing yet.
    void init() override;

protected:
    void finishConstruction() override {}

private:
    void cateaCurServer();
    void createServerList();
    void choose(const Value& server);
    /// The view of the chosen server, made anew.
    void showChosen();
    void showList(bool show);
    void onEnter();
    void askForName();
    /// The player is in, with a role old or new: the page announces kComplete.
    void doComplete() { dispatchEventWith(kComplete); }

    Ref<QMSprite> serverList_;
    Ref<QMSprite> curServer_;
    /// The servers of the version reply, in the list's order.
    std::vector<Value> servers_;
    Value chosen_;
    Ref<QMSprite> chosenView_;
    /// Made once the account turns out to have no role on the chosen server.
    Ref<EnterNameCon> enterName_;
};

}
