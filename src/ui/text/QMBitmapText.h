#pragma once

#include "ui/primitives/Options.h"
#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

/// A short text or number made of one picture for each character. It has no box: the glyphs stand on the line through
/// its start point. Every change of the text puts x and y back to 0, so place it by its start point.
class QMBitmapText : public QMQuadBatch {
public:
    explicit QMBitmapText(const Value& text, Point startPoint = {}, GlyphStyle style = {});

    const std::string& text() const { return text_; }
    /// Takes a text or a number.
    void setText(const Value& text);

    const std::string& type() const { return style_.type; }
    /// The glyph set of the next text: what shows now stays until the text is set again.
    void setType(std::string type) { style_.type = std::move(type); }
    /// The scale of the glyphs, fixed at construction.
    double size() const { return style_.size; }
    /// Where the glyphs start, on their bottom line.
    Point startpoint() const { return startPoint_; }
    /// How many units, before the scale, each glyph is drawn into the one before it.
    int spacingX() const { return style_.spacingX; }
    GlyphAlign algin() const { return style_.algin; }
    /// Sets the text again, and so puts it back at its start point, if the alignment changes.
    void setAlgin(GlyphAlign algin);

    double x() const override { return QMQuadBatch::x() - shift_.x; }
    double y() const override { return QMQuadBatch::y() - shift_.y; }
    void setX(double x) override { QMQuadBatch::setX(x + shift_.x); }
    void setY(double y) override { QMQuadBatch::setY(y + shift_.y); }

private:
    std::string text_;
    Point startPoint_;
    GlyphStyle style_;
    /// What the alignment adds to the position. An alignment leaves alone what it doesn't set.
    Point shift_;
};

}
