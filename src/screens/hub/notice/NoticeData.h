#pragma once

#include "model/BaseData.h"

namespace veyra {

/// One announcement: a row of the table "notice". Its texts are markup.
class NoticeData : public BaseData {
public:
    explicit NoticeData(Value row) : BaseData(std::move(row)) {}

    /// The body, the extra paragraph and the reward lines, each in its colour.
    std::string html() const;

    std::string id = text("id");
    std::string name = text("name");
    std::string icon = text("icon");  ///< The banner.
    std::string time = text("time");
    std::string declare = text("declare");
    /// Written into the markup as it stands, without quotes of the board's own.
    std::string declareColor = text("declareColor");
    /// An extra paragraph; empty for none.
    std::string tip = text("tip");
    std::string tipColor = text("tipColor");
    /// One line each.
    std::vector<std::string> awd = texts("awd");
    std::string awdColor = text("awdColor");
};

/// A notice as the board lists and opens it. It adds nothing to its row.
class NoticeModel : public NoticeData {
public:
    using NoticeData::NoticeData;
};

}
