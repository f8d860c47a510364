/*
 * Keeps one editable line as UTF-32 text with a caret index, beside a UTF-8 composition that is
 * not yet part of it, and draws both over the stage. The keyboard handlers check the focus
 * themselves, as the input signals are shared. Edits end in changed(), which drops the cached
 * picture; the next draw lays the text out again and stores the caret's x with it. The caret index
 * must stay within the text, because layOut() splits the text there.
 */
#include "platform/TextField.h"

#include <cmath>

#include "platform/FrameLoop.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "platform/detail/TextLayout.h"
#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra {
namespace {

constexpr int kBlinkFrames = 32;
constexpr double kCaretWidth = 2;

bool isPrintable(char32_t character) {
    return character >= ' ' && character != 0x7F;
}

}

TextField::~TextField() {
    // Ends the window's text input if this field still holds the focus.
    setFocused(false);
}

void TextField::init() {
    Input& input = Input::instance();
    input.touched.connect(this, &TextField::onTouch);
    input.textTyped.connect(this, &TextField::onTyped);
    input.textComposed.connect(this, &TextField::onComposed);
    input.keyPressed.connect(this, &TextField::onKey);
    FrameLoop::instance().stepped.connect(this, [this] { ++framesSinceChange_; });
    FrameLoop::instance().drawingOverlay.connect(this, &TextField::draw);
}

void TextField::setViewport(const Rect& viewport) {
    viewport_ = viewport;
    changed();
}

void TextField::setStyle(const Style& style) {
    style_ = style;
    changed();
}

double TextField::lineHeight() const {
    // Measured from sample letters, so an empty field has a height too.
    return TextLayout({{"QQQ"}}, style_.fontSize).size().height;
}

void TextField::setVisible(bool visible) {
    visible_ = visible;
    if (!visible) setFocused(false);
}

std::string TextField::text() const {
    return encodeUtf8(text_);
}

void TextField::setText(std::string_view text) {
    // The old text is kept for textChanged(), so setting the same text again emits nothing.
    const auto before = std::exchange(text_, decodeUtf8(text));
    // Line ends are control characters and go too, which keeps the field to one line: "a", a line
    // end and "b" become "ab".
    std::erase_if(text_, std::not_fn(isPrintable));
    caret_ = text_.size();
    composing_.clear();
    textChanged(before);
}

void TextField::setRestrict(std::string_view characters) {
    restrict_ = decodeUtf8(characters);
}

void TextField::setCaret(std::size_t caret) {
    caret_ = std::min(caret, text_.size());
    changed();
}

void TextField::setFocused(bool focused) {
    // A repeated call with the same value stops here, so tapping a focused field does not restart
    // the window's text input.
    if (focused == std::exchange(focused_, focused)) return;
    composing_.clear();
    changed();
    // Without a window only the field's own state changes.
    Window* window = existingSingleton<Window>();
    if (window && focused) window->startTextInput(viewport_);
    if (window && !focused) window->stopTextInput();
}

void TextField::onTouch(const TouchInput& touch) {
    if (touch.phase != TouchPhase::Began) return;
    // Each new touch decides the focus afresh: one outside the area takes it away, and a hidden
    // field cannot gain it.
    setFocused(visible_ && touchArea_.value_or(viewport_).contains(touch.position));
    // The layout contains the composed text as well, so while there is some, a position in it
    // would not match an index into text_.
    if (!focused_ || !composing_.empty()) return;
    const TextLayout layout = layOut();
    caret_ = std::min(layout.charactersBefore(touch.position.x - viewport_.x - textLeft(layout)), text_.size());
    changed();
}

void TextField::onTyped(const std::string& typed) {
    if (!focused_) return;
    const auto before = text_;
    for (const char32_t character : decodeUtf8(typed)) {
        // The limit is tested before each insertion, so a long input fills the field as far as it
        // can: with 3 characters of at most 5, typing "xyz" adds "xy". The caret moves past each
        // one.
        if (accepts(character)) text_.insert(caret_++, 1, character);
    }
    composing_.clear();
    textChanged(before);
}

void TextField::onComposed(const std::string& composed) {
    if (!focused_) return;
    composing_ = encodeUtf8(decodeUtf8(composed));
    changed();
}

void TextField::onKey(EditKey key) {
    // While it composes, the keys belong to the input method.
    if (!focused_ || !composing_.empty()) return;
    const auto before = text_;
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            break;
        // With the caret at the end this erases nothing.
        case EditKey::Delete: text_.erase(caret_, 1); break;
        case EditKey::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case EditKey::Right: caret_ = std::min(caret_ + 1, text_.size()); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = text_.size(); break;
        case EditKey::Enter: setFocused(false); break;
    }
    // Plain caret moves pass here too; they redraw the field and restart the blinking, but emit
    // nothing.
    textChanged(before);
}

bool TextField::accepts(char32_t character) const {
    if (!isPrintable(character) || (maxChars_ > 0 && text_.size() >= maxChars_)) return false;
    // The search starts after the "^" itself. With "^ab", "a" is refused and "c" accepted.
    if (restrict_.starts_with('^')) return restrict_.find(character, 1) == restrict_.npos;
    return restrict_.empty() || restrict_.find(character) != restrict_.npos;
}

void TextField::changed() {
    picture_.reset();
    // The blink restarts in its visible half, so the caret shows right after a change.
    framesSinceChange_ = 0;
}

void TextField::textChanged(const std::u32string& before) {
    changed();
    if (text_ != before) edited.emit();
}

TextLayout TextField::layOut() const {
    // The composed text stands at the caret, between the two halves of the real text, and is
    // underlined to set it apart.
    return TextLayout(
        {{encodeUtf8(text_.substr(0, caret_))}, {composing_, {.underline = true}}, {encodeUtf8(text_.substr(caret_))}},
        style_.fontSize);
}

double TextField::textLeft(const TextLayout& layout) const {
    // The caret's width is held back so that it still fits behind the last letter.
    const double room = viewport_.width - kCaretWidth;
    const double spare = room - layout.size().width;
    // A text wider than the field slides so that the caret stays in view.
    if (spare < 0) return std::min(0.0, room - caretOffset(layout));
    if (style_.align == TextAlign::Center) return std::round(spare / 2);
    return style_.align == TextAlign::Right ? spare : 0;
}

double TextField::caretOffset(const TextLayout& layout) const {
    // The layout is asked in UTF-8 bytes while caret_ counts characters, hence the encoding: an
    // "é" before the caret counts as 2. The caret stands behind the composed text.
    return layout.caretX(encodeUtf8(text_.substr(0, caret_)).size() + composing_.size());
}

void TextField::rasterize() {
    const TextLayout layout = layOut();
    const double left = textLeft(layout);
    caretX_ = left + caretOffset(layout);
    picture_ = make<Texture>(layout.rasterize({viewport_.width, layout.size().height}, {left, 0}, style_.color));
}

Ref<const Texture> TextField::picture() {
    if (!picture_) rasterize();
    return picture_;
}

void TextField::draw(Renderer& renderer) {
    if (!visible_) return;
    // picture() must come first: it fills picture_ and caretX_, which are used below, if a change
    // has dropped the picture.
    const auto [width, height] = picture()->size();
    renderer.draw(picture_, {cornersOf({viewport_.x, viewport_.y, width, height}), {0, 0, width, height}});

    // Shown for 32 frames, then hidden for 32: frame 40 gives 40 / 32 = 1, which is odd, so no
    // caret.
    if (!focused_ || framesSinceChange_ / kBlinkFrames % 2 != 0) return;
    const double caretHeight = style_.fontSize;
    const Rect caret{viewport_.x + caretX_, viewport_.y + (height - caretHeight) / 2, kCaretWidth, caretHeight};
    renderer.draw(nullptr, {.corners = cornersOf(caret), .tint = style_.color});
}

}
