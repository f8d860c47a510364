/*
 * Shows HTML text as a scroll list with a single row, whose entry is the rendered image of the
 * whole text.
 */
#include "ui/list/RichTextScroller.h"

#include <fmt/core.h>

#include "ui/primitives/QMImage.h"

namespace veyra {

void RichTextRow::init() {
    if (!cellName_.empty()) setName(cellName_);
    addChild(config);
}

RichTextScroller::RichTextScroller(Size viewport, double textWidth, const HtmlOptions& options, std::string cellName)
    : ScrollList({.size = viewport, .item = viewport}, {}, std::move(cellName)),
      textWidth_(textWidth),
      options_(options) {
    setName("richText");
}

std::string RichTextScroller::colored(std::string_view text, std::string_view color) {
    return fmt::format("<FONT FACE='微软雅黑' SIZE='18' COLOR='{}'>{}</FONT>", color, text);
}

void RichTextScroller::setHtml(std::string html) {
    html_ = std::move(html);
    // Empty text makes no row at all, so the list counts as empty and a note set with
    // setEmptyNote() can show.
    setConfigs(html_.empty() ? Configs{} : Configs{QMutils::getTxtImg(html_, textWidth_, options_)});
    scrollTo(0);
}

}
