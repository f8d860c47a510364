#include "ui/text/QMQuadText.h"

#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"

namespace veyra {
namespace {

constexpr Point kShadowOffset{2, 2};

}

QMQuadText::QMQuadText(const Value& text, const Rect& box, const TextStyle& style) : box_(box.size()), style_(style) {
    setTouchable(false);
    setPosition(style.shadow ? box.origin() + kShadowOffset : box.origin());
    setText(text);
}

void QMQuadText::setText(const Value& text) {
    text_ = text.toText();
    layOut();
}

void QMQuadText::setBoxSize(Size size) {
    box_ = size;
    layOut();
}

void QMQuadText::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

void QMQuadText::setColor(std::uint32_t color) {
    style_.color = color;
    layOut();
}

void QMQuadText::setFontSize(double size) {
    style_.size = size;
    layOut();
}

void QMQuadText::shrinkToKeepAllLines() {
    constexpr double kLeastSize = 12;
    const Size box = box_;
    setBoxSize({box.width, kDesignSize.height});
    const int allGlyphs = numQuads();
    setBoxSize(box);
    while (numQuads() < allGlyphs && style_.size > kLeastSize) setFontSize(style_.size - 1);
}

void QMQuadText::layOut() {
    reset();
    const auto* font = text_.empty() ? nullptr : QMGame::assetManager().font(style_.stroke);
    if (!font) return;
    font->fill(*this, text_,
               {.box = {toPixels(box_.width), toPixels(box_.height)},
                .fontSize = toPixels(style_.size),
                .color = style_.color,
                .hAlign = style_.hAlign,
                .vAlign = style_.vAlign,
                .shrinkToFit = style_.autoSize});
}

}
