/*
 * Turns a server mail record into a title, content and attachments ready to show. The constructor
 * reads the time of sending and the index out of the mail id, then passes the record's parts to
 * the setters. Content goes through a template whose placeholders give way to item lists,
 * durations, names or plain text. The record itself is kept, because the time of deletion is
 * written into it and read back from it, and that time alone decides whether the mail is new or
 * read.
 */
#include "model/mail/EMailModel.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/GameConfig.h"
#include "model/GlobalId.h"
#include "model/ValueReaders.h"
#include "net/LoginRecord.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra {
namespace {

constexpr std::string_view kDeleteTimeKey = "ct";
constexpr std::string_view kServerPlaceholder = "area";
constexpr std::string_view kMineIdPrefix = "44000";
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

/// A text being filled in. What has been put in is never searched again, because a player's name may hold any word.
class Template {
public:
    explicit Template(std::string text) : pieces_{{std::move(text), false}} {}

    void replace(std::string_view placeholder, const std::string& value) {
        if (placeholder.empty()) return;
        std::vector<Piece> result;
        for (auto& piece : pieces_) {
            if (piece.inserted) {
                result.push_back(std::move(piece));
                continue;
            }
            // Splitting leaves one more text than there are placeholders, so the value added after
            // the last text is surplus and is popped below. With the value V, "a#b" split at "#"
            // becomes a, V, b, V and then a, V, b.
            for (auto& between : split(piece.text, placeholder)) {
                result.push_back({std::move(between), false});
                result.push_back({value, true});
            }
            result.pop_back();
        }
        pieces_ = std::move(result);
    }

    std::string text() const {
        std::string whole;
        for (const auto& piece : pieces_) whole += piece.text;
        return whole;
    }

private:
    struct Piece {
        std::string text;
        bool inserted;
    };

    std::vector<Piece> pieces_;
};

std::string nameOfRow(std::string_view id) {
    return GameData::getItemConfig(id)["name"].toText();
}

std::string durationText(int seconds) {
    // 5430 seconds give 1 hour and 30 minutes; the 30 seconds left over are dropped.
    return fmt::format("{}{}{}{}", seconds / kSecondsPerHour, Language::getTextFromId("hours"),
                       seconds % kSecondsPerHour / kSecondsPerMinute, Language::getTextFromId("minutes"));
}

/// Each item's name, "x" and its count, joined by ";", as the mails write them whatever the table gives.
std::string itemsText(const Value& amounts) {
    std::string text;
    for (const auto& [id, count] : amounts.members()) {
        if (!text.empty()) text.append(";");
        text.append(nameOfRow(id)).append("x").append(count.toText());
    }
    return text;
}

/// Nothing for a value that a mail can't show, whose placeholder then stays.
std::optional<std::string> placeholderText(std::string_view name, const Value& value) {
    if (value.isObject()) return itemsText(value);
    if (!value.isText() && !wholeNumber(value)) return std::nullopt;
    if (name == "time") return durationText(value.toInt());
    // The row's number is one above the value. Adding 1.0 makes the sum a double, so the largest
    // int can't overflow.
    if (name == "miningType") return nameOfRow(std::string(kMineIdPrefix) + numberText(value.toInt() + 1.0));
    return value.toText();
}

std::string fillContent(std::string_view textId, const Value& placeholders) {
    Template content(Language::getTextFromId(textId));
    for (const auto& [name, value] : placeholders.members()) {
        if (const auto text = placeholderText(name, value)) content.replace(name, *text);
        // The server's name goes in after the mail's own value, which is by then marked as
        // inserted, so the word "area" within a player's name stays as it is.
        content.replace(kServerPlaceholder, LoginRecord::instance().serverName());
    }
    return content.text();
}

}

EMailModel::EMailModel(std::string_view mailId, Value record) : globalId(mailId), data_(std::move(record)) {
    if (data_.isNull()) return;
    const GlobalId id(mailId);
    // An id of "1700000000_2" gives the second 1700000000 and the index 2.
    timeStamp = toInt64(parseNumber(id.id));
    timeStampIdx = toInt32(parseNumber(id.index.value_or("")));
    setRwd(data_["ax"]);
    if (const auto& title = data_["t"]; !title.isNull()) setTip(title.toText());
    setDec(data_["c"]);
    sendName = data_["s"].toText();
    recName = GameConfig::instance().role.name;
}

void EMailModel::setRwd(const Value& attachments) {
    if (attachments.isArray()) rwd.clear();
    std::ranges::move(readItemAmounts(attachments), std::back_inserter(rwd));
}

void EMailModel::setTip(std::string_view textId) {
    tip = Language::getTextFromId(textId);
}

void EMailModel::setDec(const Value& contents) {
    // Of several templates the last is the one shown.
    if (const auto templates = contents.members(); !templates.empty()) {
        declare = fillContent(templates.back().key, templates.back().value);
    }
}

double EMailModel::deleteTimeStamp() const {
    return readFinite(data_[kDeleteTimeKey]);
}

void EMailModel::setDeleteTimeStamp(double epochMs) {
    // Written into the record, so that a copy saved from data() still counts as read when a mail
    // is rebuilt from it.
    data_.set(kDeleteTimeKey, epochMs);
}

}
