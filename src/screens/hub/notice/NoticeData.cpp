#include "screens/hub/notice/NoticeData.h"

namespace veyra {
namespace {

// The colour goes in as the table has it, which may be with quotes of its own.
std::string inColor(const std::string& words, const std::string& color) {
    return "<FONT FACE='微软雅黑' SIZE='18' COLOR=" + color + ">" + words + "</FONT>";
}

}

std::string NoticeData::html() const {
    auto markup = inColor(declare, declareColor);
    if (!tip.empty()) markup += "<br/><br/>" + inColor(tip, tipColor);
    for (const auto& reward : awd) markup += "<br/>" + inColor(reward, awdColor);
    return markup;
}

}
