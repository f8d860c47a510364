#pragma once

#include <string>
#include <vector>

#include "net/PostAdapter.h"

namespace veyra {

/// The game server's transport. Before the commands of a batch hear their results, it applies what any reply may
/// carry, whatever was asked: the server's clock, the player's changed state, news of the arena videos and the count of
/// new mails (see NetHooks).
class GameAdapter : public PostAdapter {
public:
    using PostAdapter::PostAdapter;

    void commit(const Value& envelope, Callback<const Result<Value>&> onReply) override;

    /// Applies all that a reply carries but its results. A transport that stands in for this one does it too.
    static void onLoadComp(const Value& reply);
    /// Tells the screens which sections of the player's state a change touched: its keys that are texts, in their
    /// order, in one call. A change without keys tells nothing. The data layer has taken the change in already.
    static void synchronize(const Value& info);
};

namespace DataEvent {

/// The names of a list that are texts, in their order: those of the sections that a reply's changes name.
std::vector<std::string> packageEvents(const std::vector<Value>& names);

}

}
