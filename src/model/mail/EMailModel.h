#pragma once

#include "model/ItemAmount.h"
#include "platform/Time.h"

namespace veyra {

/// One mail, with its title and content ready to show.
class EMailModel {
public:
    enum class State { New, Read };

    /// The id is the time of sending, "_" and an index within that second. Without a record only the id is kept.
    explicit EMailModel(std::string_view mailId, Value record = {});

    /// When it was sent, in the device's time zone.
    LocalDate time() const { return LocalDate::at(static_cast<double>(timeStamp) * 1000); }

    /// 1 for a mail with attachments, 0 for one without.
    int type() const { return rwd.empty() ? 0 : 1; }

    /// A mail with attachments is read once they are claimed.
    State state() const { return deleteTimeStamp() == 0 ? State::New : State::Read; }
    /// When a read mail leaves the list, in milliseconds; 0 for a new one.
    double deleteTimeStamp() const;
    void setDeleteTimeStamp(double epochMs);

    /// The record as the server sent it, with the time of deletion.
    const Value& data() const { return data_; }

    /// A list of [item id, amount] takes the place of the attachments; a map of item id to amount adds to them.
    void setRwd(const Value& attachments);
    /// The title is the text of that id.
    void setTip(std::string_view textId);
    /// The content is a template of the language table, keyed by its id, with the values of its placeholders.
    void setDec(const Value& contents);

    std::string globalId;
    std::int64_t timeStamp = 0;  ///< When it was sent, in server seconds.
    int timeStampIdx = 0;
    std::string tip;      ///< The title.
    std::string declare;  ///< The content.
    std::string sendName;
    std::string recName;
    ItemAmounts rwd;  ///< The attachments.

private:
    Value data_;
};

}
