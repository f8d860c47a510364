/*
 * Lays a text out in its box with a bitmap font, in device pixels, while the class keeps its box
 * in design units. The setters store their value and call the virtual draw(), which leads to
 * drawWith() with the plain or the outlined font. There the old quads are cleared, a size is
 * chosen, and the font fills the batch and reports the pages it lacks. While pages are lacking,
 * the text listens for new ones and draws itself again.
 */
#include "ui/text/QMQuadText.h"

#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"

namespace veyra {
namespace {

constexpr Point kShadowOffset{2, 2};

/// A colour drained to a darker grey of the same lightness, so that a caption reads as out of use whatever its hue.
std::uint32_t dulled(std::uint32_t colour) {
    constexpr std::uint32_t kShare = 70;
    // The mean of the three channels, cut to 70 percent in whole numbers: 0xFF0000 gives 255 / 3 =
    // 85, then 59, so 0x3B3B3B.
    const std::uint32_t grey = ((colour >> 16 & 0xFF) + (colour >> 8 & 0xFF) + (colour & 0xFF)) / 3 * kShare / 100;
    return grey << 16 | grey << 8 | grey;
}

}

// The text is drawn by init(), once the class that draws it is whole.
QMQuadText::QMQuadText(const Value& text, const Rect& box, const TextStyle& style) {
    place(text, box, style);
}

void QMQuadText::setParam(const Value& text, const Rect& box, const TextStyle& style) {
    place(text, box, style);
    draw();
}

void QMQuadText::place(const Value& text, const Rect& box, const TextStyle& style) {
    text_ = text.toText();
    box_ = box.size();
    style_ = style;
    setTouchable(false);
    // The shadow offset is applied only here, so a later setStyle() leaves the position as it is.
    setPosition(style.isShadow ? box.origin() + kShadowOffset : box.origin());
}

void QMQuadText::setText(const Value& text) {
    text_ = text.toText();
    draw();
}

void QMQuadText::setBoxSize(Size size) {
    box_ = size;
    draw();
}

void QMQuadText::setStyle(const TextStyle& style) {
    style_ = style;
    draw();
}

void QMQuadText::setColor(std::uint32_t color) {
    style_.color = color;
    draw();
}

void QMQuadText::setDimmed(bool dimmed) {
    if (dimmed == dimmed_) return;
    dimmed_ = dimmed;
    draw();
}

void QMQuadText::setFontSize(double size) {
    style_.size = size;
    draw();
}

void QMQuadText::setHAlign(HAlign hAlign) {
    style_.hAlign = hAlign;
    draw();
}

void QMQuadText::setVAlign(VAlign vAlign) {
    style_.vAlign = vAlign;
    draw();
}

void QMQuadText::setDebug(bool debug) {
    debug_ = debug;
    draw();
}

void QMQuadText::shrinkToKeepAllLines() {
    constexpr double kLeastSize = 12;
    const Size box = box_;
    // Laid out at the full design height first, to learn how many glyphs the text has when height
    // hardly limits it. Back in the real box, a smaller count means that lines were dropped, and
    // the size goes down by 1 until the counts match or it is 12 or less. A size of -1 is below
    // that limit from the start, so it never shrinks.
    setBoxSize({box.width, kDesignSize.height});
    const int allGlyphs = numQuads();
    setBoxSize(box);
    while (numQuads() < allGlyphs && style_.size > kLeastSize) setFontSize(style_.size - 1);
}

double QMQuadText::fittingSize(const BitmapFont& font) const {
    // A size of 0 or less stands for no size in units, so there is nothing to compare with the
    // scale.
    if (!style_.autoSize || style_.size <= 0) return style_.size;
    const auto fitsAt = [&](double size) {
        return font.fits(text_, {.box = {toPixels(box_.width), toPixels(box_.height)}, .fontSize = toPixels(size)});
    };
    if (fitsAt(style_.size)) return style_.size;
    // The first fit wins, so this relies on the scale running from large to small. Sizes not below
    // the one asked for are skipped, since the text never grows.
    for (const double size : kTypeScale) {
        if (size < style_.size && fitsAt(size)) return size;
    }
    // Smaller than the scale: the font's own shrinking takes over from its smallest size.
    return std::min(style_.size, kTypeScale.back());
}

void QMQuadText::init() {
    QMQuadBatch::init();
    draw();
}

void QMQuadText::draw() {
    drawWith(false);
}

void QMQuadText::drawWith(bool outlined) {
    reset();
    auto& assets = QMGame::assetManager();
    // An empty text or a font that isn't there leaves the batch without glyphs and waits for no
    // page.
    const auto* font = text_.empty() ? nullptr : assets.font(outlined);
    const auto lacking = !font ? std::vector<int>{}
                               : font->fill(*this, text_,
                                            {.box = {toPixels(box_.width), toPixels(box_.height)},
                                             .fontSize = toPixels(fittingSize(*font)),
                                             .color = dimmed_ ? dulled(style_.color) : style_.color,
                                             .hAlign = style_.hAlign,
                                             .vAlign = style_.vAlign,
                                             .shrinkToFit = style_.autoSize});
    if (debug_) addPatch(toPixels(Rect{0, 0, box_.width, box_.height}), 0xFFFFFF, {}, 0);
    if (!lacking.empty()) {
        assets.loadFontPages(outlined, lacking);
        awaitingPages_ = true;
        awaitPages();
    } else if (std::exchange(awaitingPages_, false)) {
        // Reached once nothing is lacking, also when the text was emptied while it waited; the
        // flag keeps a text that never waited from disconnecting.
        assets.fontPageAdded.disconnect(this, &QMQuadText::onPageAdded);
    }
}

void QMQuadText::awaitPages() {
    QMGame::assetManager().fontPageAdded.connect(this, &QMQuadText::onPageAdded);
}

}
