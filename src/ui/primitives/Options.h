#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/BitmapFont.h"

/// How pictures, texts and buttons differ from their defaults. Designators go in the order of the fields.
namespace veyra {

inline constexpr std::uint32_t kNoTint = 0xFFFFFF;
inline constexpr std::uint32_t kPressedTint = 0x666666;
/// Where glyphs and fades rest, in place of 1.
inline constexpr double kNearlyOpaque = 0.99;
/// How faint a control is drawn while a tap on it does nothing.
inline constexpr double kUnavailableAlpha = 0.45;
inline constexpr std::string_view kClickSound = "se_btn_click_down";

struct ImageOptions {
    /// Puts the pivot at the centre, cut to whole units, in place of the top left corner.
    bool isRePivot = false;
    /// Mirrors about the pivot.
    bool isFlip = false;
    double scale = 1;
    /// The picture to show if the one asked for doesn't exist, which is then no fault.
    std::string_view defaultImg;
};

struct ClipOptions {
    int fps = 24;
    bool isRePivot = false;
};

/// The sizes of text, largest first (docs/look.md): a text that doesn't fit its box at the size asked for is set at the
/// next of these that fits, so that captions of one kind share a size rather than each shrinking to its own.
inline constexpr std::array<double, 5> kTypeScale{36, 27, 23, 20, 18};

struct TextStyle {
    /// -1 is the font's own size.
    double size = -1;
    std::uint32_t color = 0xFFFFFF;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// The outlined font: a text made with this style is a StrokeQuadText.
    bool stroke = false;
    /// The copy under a text: it lies two units further right and down.
    bool isShadow = false;
    /// Shrinks the text until it fits its box. Otherwise lines below the box are dropped.
    bool autoSize = true;
};

enum class GlyphAlign {
    Left,
    Right,
    /// On the start point both ways.
    Center,
    /// Moved left by its own height.
    Fight,
};

struct GlyphStyle {
    /// The glyph set: the picture of a character is named by this, "_" and the character.
    std::string type = "baifront";
    double size = 1;
    GlyphAlign algin = GlyphAlign::Left;
    /// Pulls each glyph, the first too, towards the left.
    int spacingX = 0;
};

struct ButtonOptions {
    /// A frame under the body.
    std::string_view border;
    /// The id of the text on the button. It is centred on the body and shrinks to fit.
    std::string_view caption;
    /// A usable button tints its caption white, whatever colour this names.
    TextStyle captionStyle{.size = 22, .stroke = true};
    /// Another box for the caption, counted from the body's centre.
    std::optional<Rect> captionBox;
    /// Whether the button is placed by the body's centre, or by the top left corner of all its content.
    bool needProvit = true;
    /// Takes touches in an area 1.2 times the size of the body.
    bool enlarged = false;
    /// Anything but 0 is locked.
    int state = 0;
    std::string_view sound = kClickSound;
};

struct GameButtonOptions {
    /// The caption pictures are named "tf1_" and "tf2_" followed by this.
    std::string_view caption;
    /// Acts when the finger comes down, not when it lifts.
    bool actsOnPress = false;
    /// Whether the button is placed by its centre or by its top left corner.
    bool needProvit = false;
    /// Turns the body, not the caption. In radians.
    double rotation = 0;
    /// Whether there is a "btn2_" picture.
    bool isdown = true;
};

}
