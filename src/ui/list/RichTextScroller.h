#pragma once

#include "ui/assets/QMutils.h"
#include "ui/list/ScrollList.h"

namespace veyra {

/// The one row of a RichTextScroller. It goes by the name that its screen gives the text's cell, if any.
class RichTextRow : public ListRow<Ref<QMImage>> {
public:
    RichTextRow(const RowSlot& slot, Ref<QMImage> image, std::string cellName)
        : ListRow(slot, std::move(image)), cellName_(std::move(cellName)) {}

protected:
    void init() override;

private:
    std::string cellName_;
};

/// A long text in simple HTML that scrolls in a window: the body of a mail, a notice or a story.
class RichTextScroller : public ScrollList<RichTextRow> {
public:
    /// The text is set in a column of `textWidth` units, at the window's top left.
    RichTextScroller(Size viewport, double textWidth, const HtmlOptions& options = {}, std::string cellName = {});

    /// Markup for a text in a colour, written as HTML writes it: "#E2A925".
    static std::string colored(std::string_view text, std::string_view color);

    const std::string& html() const { return html_; }
    /// Shows another text from its start.
    void setHtml(std::string html);

private:
    double textWidth_;
    HtmlOptions options_;
    std::string html_;
};

}
