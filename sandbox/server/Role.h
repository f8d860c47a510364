#pragma once

#include "protocol/ItemId.h"
#include "sandbox/server/Content.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/Section.h"

namespace veyra::sandbox {

/// One player's state, kept in the shape in which the client receives it. Handlers just change it: what differs at the
/// end of a batch becomes the reply's change block.
class Role {
public:
    Role(const Content& content, Value state) : content_(&content), state_(state), known_(std::move(state)) {}

    const Content& content() const { return *content_; }
    const Value& state() const { return state_; }
    /// The state as the client is taken to know it.
    const Value& known() const { return known_; }

    const Value& get(std::string_view section, std::string_view key) const { return state_[section][key]; }
    /// The reference is valid until the role is next changed.
    Value& edit(std::string_view section, std::string_view key) { return state_.edit(section).edit(key); }
    /// Sends a key with this batch even if it doesn't change.
    void resend(std::string_view section, std::string_view key) { known_.edit(section).erase(key); }

    int level() const { return levelRow()["lv"].toInt(); }
    const Value& levelRow() const;
    const Value& vipRow() const;

    /// How much of a currency or item the role holds.
    double amount(const Value& itemId) const;
    /// Takes a currency or item, or refuses.
    void charge(const Value& itemId, double count);
    /// Gives a currency, items, equipment or a hero; a hero already owned becomes fragments. Experience that reaches
    /// a new level brings that level's rewards.
    void grant(const Value& id, double count);
    /// The two above for a price or reward that is written as {id: count} or as [[id, count]].
    void chargeAll(const Value& price);
    void grantAll(const Value& reward);

    /// The record of an owned hero or piece of equipment, or null.
    const Value& record(const Value& globalId) const;
    /// The record to change; refuses if it isn't owned.
    Value& editRecord(const Value& globalId);
    /// Whether the id is a hero's global id and the role owns that hero.
    bool ownsHero(const Value& globalId) const;
    /// The global id of the role's hero of that row, or the empty text.
    std::string heroOf(const Value& heroId) const;

    bool ownsSummoner(const Value& id) const { return get(section::Role, "summoner").has(id.toText()); }
    /// Adds a summoner with its own hero, seated in every kind of formation.
    void addSummoner(const Value& id, double now);

    /// Raises a mission counter and its daily twin.
    void count(std::string_view tag, double by = 1);
    /// Counts one use of a daily VIP allowance, [limit or -1, prices, amounts], and takes its price in diamonds.
    /// Gives the amount that was bought.
    double buyAllowance(std::string_view allowance, std::string_view counter);
    /// Puts a mail record among those that wait to be fetched.
    void post(const Value& mail, double now);

private:
    void setAmount(const Value& itemId, double amount);
    void gainExperience(double experience);
    std::string addRecord(const Value& id, Value record);
    void addHero(const Value& id);
    int nextSerial();

    const Content* content_;
    Value state_;
    Value known_;
};

/// The pairs of a price or reward that is written as {id: count} or as [[id, count]].
std::vector<Member> amountsOf(const Value& list);

/// A list's item at that index, or its last one.
const Value& itemOrLast(const Value& list, int index);

}
