#include "screens/hub/notice/NoticeData.h"

#include <algorithm>

#include "config/GameData.h"

namespace veyra {

std::vector<NoticeModel> NoticeData::getNoticeData(std::string_view platform) {
    std::vector<NoticeModel> notices;
    for (const auto& row : GameData::getItems("notice")) {
        if (NoticeModel notice(row); notice.showsOn(platform)) notices.push_back(std::move(notice));
    }
    return notices;
}

bool NoticeData::showsOn(std::string_view platform) const {
    if (const auto allowed = texts("whiteList"); !allowed.empty()) return std::ranges::count(allowed, platform) > 0;
    return std::ranges::count(texts("blackList"), platform) == 0;
}

std::string NoticeData::html() const {
    auto markup = inColor(text("declare"), "declareColor");
    if (const auto tip = text("tip"); !tip.empty()) markup += "<br/><br/>" + inColor(tip, "tipColor");
    for (const auto& reward : texts("awd")) markup += "<br/>" + inColor(reward, "awdColor");
    return markup;
}

// The colour goes in as the table has it, which may be with quotes of its own.
std::string NoticeData::inColor(const std::string& words, std::string_view colorField) const {
    return "<FONT FACE='微软雅黑' SIZE='18' COLOR=" + text(colorField) + ">" + words + "</FONT>";
}

}
