#pragma once

#include "ui/primitives/Options.h"
#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

/// A text set in a box with one of the two bitmap fonts. Its position is the box's top left corner, its width() and
/// height() are those of the drawn glyphs, and touches pass through it. A glyph on a page of the font that is not in
/// yet keeps its room and shows once the page comes.
class QMQuadText : public QMQuadBatch {
public:
    /// The box a text gets when it is given none: 400 x 30 at its own origin.
    static constexpr Rect kDefaultBox{0, 0, 400, 30};

    /// Made without arguments, a text is empty, in the default box, until setParam() gives it the rest.
    explicit QMQuadText(const Value& text = {}, const Rect& box = kDefaultBox, const TextStyle& style = {});

    /// Does on a text that exists what construction does: the box is placed anew, the style replaced, and the text set.
    void setParam(const Value& text = {}, const Rect& box = kDefaultBox, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    /// Takes a text or a number.
    void setText(const Value& text);

    /// The box, in design units.
    double textWidth() const { return box_.width; }
    double textHeight() const { return box_.height; }
    void setBoxSize(Size size);
    void setTextWidth(double width) { setBoxSize({width, box_.height}); }
    void setTextHeight(double height) { setBoxSize({box_.width, height}); }

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    std::uint32_t color() const { return style_.color; }
    void setColor(std::uint32_t color);
    /// -1 is the font's own size.
    double fontSize() const { return style_.size; }
    void setFontSize(double size);
    HAlign hAlign() const { return style_.hAlign; }
    void setHAlign(HAlign hAlign);
    VAlign vAlign() const { return style_.vAlign; }
    void setVAlign(VAlign vAlign);
    /// Adds, after the glyphs, a clear box of the text's box, so that the box counts in the text's size.
    bool debug() const { return debug_; }
    void setDebug(bool debug);
    /// Draws the text in a duller shade of its colour, as on a control that can't act now, or in its own colour again.
    void setDimmed(bool dimmed);
    bool dimmed() const { return dimmed_; }
    /// For a text without `autoSize`, which may wrap anywhere: makes the font smaller until no line is dropped.
    void shrinkToKeepAllLines();

    using QMQuadBatch::draw;
    /// Lays the text out again, in the plain font. Every change of the text, its box or its style comes here.
    virtual void draw();

protected:
    void init() override;
    void drawWith(bool outlined);

private:
    /// The size asked for when the text fits at it, else the largest size of the type scale at which it fits.
    double fittingSize(const BitmapFont& font) const;
    void place(const Value& text, const Rect& box, const TextStyle& style);
    /// Lays the text out again once a page of the font comes.
    void awaitPages();
    void onPageAdded() { draw(); }

    std::string text_;
    Size box_;
    TextStyle style_;
    bool dimmed_ = false;
    bool debug_ = false;
    bool awaitingPages_ = false;
};

}
