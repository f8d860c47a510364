#pragma once

#include "model/BaseData.h"

namespace veyra {

class NoticeModel;

/// One announcement: a row of the table "notice". Its texts are markup.
class NoticeData : public BaseData {
public:
    explicit NoticeData(Value row) : BaseData(std::move(row)) {}

    /// The notices for that platform code, in the table's order.
    static std::vector<NoticeModel> getNoticeData(std::string_view platform);

    /// The body, the extra paragraph and the reward lines, each in its colour.
    std::string html() const;

    std::string name = text("name");
    std::string icon = text("icon");  ///< The banner.

private:
    bool showsOn(std::string_view platform) const;
    std::string inColor(const std::string& words, std::string_view colorField) const;
};

/// A notice as the board lists and opens it. It adds nothing to its row.
class NoticeModel : public NoticeData {
public:
    using NoticeData::NoticeData;
};

}
