#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Queue.h"
#include "support/Value.h"

namespace veyra {

/// The texts of the "language" table. It is also a step of a loading queue, one that has nothing to wait for: the texts
/// come with the tables.
class Language : public IQueue {
public:
    /// How many levels of %id% run: a text inserted at the last level keeps its markers as they stand.
    static constexpr int MAX_REPLACE_DEPTH = 3;

    void commit() override { dispatchEvent(kComplete); }

    /// The text of an id, with every %id% inside it replaced by its own text, three levels deep. An unknown id comes
    /// back unchanged, and is logged as missing unless it is plainly a name, a number or a sentence. The level says how
    /// deep the text itself already lies within another: callers leave it at 0, and at MAX_REPLACE_DEPTH the markers
    /// stay as they stand.
    static std::string getTextFromId(std::string_view id, int level = 0);

    /// The text of an id with every occurrence of each placeholder word replaced, in the order given:
    /// `Language::fillText("tf_openHonor", {{"type", itemName}, {"count", 30}})`.
    static std::string fillText(std::string_view id, std::initializer_list<Member> placeholders);

    /// The text of an id, the full-width colon "：" as the client writes it whatever the table gives, and a value:
    /// "Level：3". The player information, the mail rows, the account line and the arena badge join their labels so.
    static std::string withColon(std::string_view id, std::string_view value);

    /// A name and a count as the language writes them: "Goldx5000" in the client's own punctuation, "Gold ×5000" with
    /// an English table.
    static std::string amount(std::string_view name, std::string_view count);
    static std::string amount(std::string_view name, long long count) { return amount(name, std::to_string(count)); }

    /// A level as the language writes it: "Lv1" in the client's own manner, "Lv 1" with an English table.
    static std::string level(long long level) { return getTextFromId("Lv") + std::to_string(level); }

    /// Entries each followed by the language's list separator (";" in the client's own punctuation), or only joined
    /// by it. A table that gives the separator a text of its own drops the last one, so that an English list ends
    /// without it.
    enum class ListEnd { Separator, Bare };

    /// A claim's notice as the activity screens write it, whatever the table gives the punctuation: the text of the
    /// id, "：", then for each reward its name, "x", its count and ";".
    static std::string rewardNotice(std::string_view id, const std::vector<std::pair<std::string, long long>>& rewards);
    static std::string listed(const std::vector<std::string>& entries, ListEnd end = ListEnd::Separator);

    /// The table's ids and, side by side, their texts, in the table's order.
    static const std::vector<std::string>& textId();
    static const std::vector<std::string>& textBody();
    /// Replaces the texts of the table. The client's own replacements stay.
    static void loadLanguage(const Value& table);

    /// Gives an id that the table lacks a text, taken as it stands. The table's own text comes first.
    static void setReplaceString(std::string_view id, std::string text);
    /// The same for every member of an object of id to text.
    static void batchSetReplaceString(const Value& texts);
};

}
