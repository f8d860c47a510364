/*
 * Draws a text as glyph pictures and then moves the batch by a shift that depends on the alignment
 * and the drawn size.
 */
#include "ui/text/QMBitmapText.h"

#include "ui/assets/QMutils.h"

namespace veyra {

QMBitmapText::QMBitmapText(const Value& text, Point startPoint, GlyphStyle style)
    : startPoint_(startPoint), style_(std::move(style)) {
    setAlpha(kNearlyOpaque);
    setText(text);
}

void QMBitmapText::setText(const Value& text) {
    text_ = text.toText();
    QMutils::showFront(*this, text_, startPoint_, style_);
    // This comes after the drawing because the shift is measured on the new glyphs: right-aligned
    // and 80 wide, it is -80.
    switch (style_.algin) {
        case GlyphAlign::Left: break;
        case GlyphAlign::Right: shift_.x = -width(); break;
        case GlyphAlign::Center: shift_ = {-width() / 2, height() / 2}; break;
        case GlyphAlign::Fight: shift_.x = -height(); break;
    }
    setPosition({});
}

void QMBitmapText::setAlgin(GlyphAlign algin) {
    if (std::exchange(style_.algin, algin) != algin) setText(text_);
}

}
