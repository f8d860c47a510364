#pragma once

#include <optional>
#include <string>

#include "platform/Input.h"
#include "platform/Texture.h"

namespace veyra {

class Renderer;
class TextLayout;

enum class TextAlign { Left, Center, Right };

/// One line of editable text above the display list, placed in stage pixels. It shows from when it is made until it is
/// destroyed, takes the focus when tapped, and shows what an input method is composing.
class TextField : public Object {
public:
    struct Style {
        int fontSize = 12;
        std::uint32_t color = 0x000000;
        TextAlign align = TextAlign::Left;
    };

    ~TextField() override;

    void setViewport(const Rect& viewport);
    const Rect& viewport() const { return viewport_; }
    /// Where a tap focuses the field, such as the frame drawn around it; by default its viewport.
    void setTouchArea(const Rect& area) { touchArea_ = area; }
    void setStyle(const Style& style);
    const Style& style() const { return style_; }
    /// Ascent plus descent of the field's font.
    double lineHeight() const;
    void setVisible(bool visible);
    bool visible() const { return visible_; }

    /// What is being composed is not part of it yet.
    std::string text() const;
    /// The two limits below are on typing only.
    void setText(std::string_view text);
    /// 0 is no limit.
    void setMaxChars(std::size_t maxChars) { maxChars_ = maxChars; }
    /// The characters that may be typed, or after a leading "^" those that may not. Empty allows all.
    void setRestrict(std::string_view characters);

    void setFocused(bool focused);
    bool focused() const { return focused_; }
    /// Where the caret stands, in characters from the start.
    std::size_t caret() const { return caret_; }
    /// Past the end is the end.
    void setCaret(std::size_t caret);

    /// The text has changed, by typing, editing or setText().
    Signal<> edited;

protected:
    void init() override;
    /// The field's text as it shows now.
    Ref<const Texture> picture();

private:
    void onTouch(const TouchInput& touch);
    void onTyped(const std::string& typed);
    void onComposed(const std::string& composed);
    void onKey(EditKey key);
    bool accepts(char32_t character) const;
    void changed();
    /// Redraws, and tells of a new text.
    void textChanged(const std::u32string& before);
    TextLayout layOut() const;
    double textLeft(const TextLayout& layout) const;
    double caretOffset(const TextLayout& layout) const;
    void rasterize();
    void draw(Renderer& renderer);

    Rect viewport_;
    std::optional<Rect> touchArea_;
    Style style_;
    bool visible_ = true;
    bool focused_ = false;
    std::size_t maxChars_ = 0;
    std::u32string restrict_;

    std::u32string text_;
    std::size_t caret_ = 0;
    std::string composing_;

    Ref<const Texture> picture_;
    double caretX_ = 0;
    int framesSinceChange_ = 0;
};

}
