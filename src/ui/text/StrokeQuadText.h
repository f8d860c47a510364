#pragma once

#include "ui/text/QMQuadText.h"

namespace veyra {

/// A text block drawn with the outlined font, for names, titles and captions that stand on pictures.
class StrokeQuadText : public QMQuadText {
public:
    using QMQuadText::draw;
    using QMQuadText::QMQuadText;

    /// Lays the text out again, in the outlined font.
    void draw() override { drawWith(true); }
};

/// A text in the font that its style asks for.
inline Ref<QMQuadText> makeText(const Value& text, const Rect& box, const TextStyle& style = {}) {
    if (style.stroke) return make<StrokeQuadText>(text, box, style);
    return make<QMQuadText>(text, box, style);
}

}
