#pragma once

#include <string>

#include "platform/Bitmap.h"
#include "platform/TextField.h"

namespace veyra {

/// What a phone's own text control would take besides the text. This machine types with its own keyboard and input
/// method and draws the field itself, so these are kept as they are set, for whoever asks.
struct NativeTextSettings {
    std::string autoCapitalize = "none";
    bool autoCorrect = false;
    bool displayAsPassword = false;
    bool editable = true;
    std::string fontFamily;
    /// "normal" or "italic".
    std::string fontPosture = "normal";
    /// "normal" or "bold".
    std::string fontWeight = "normal";
    std::string locale = "en";
    std::string returnKeyLabel = "default";
    std::string softKeyboardType = "default";
    /// The outline around the field, in device pixels; its thickness makes room around the text.
    unsigned borderThickness = 0;
    std::uint32_t borderColor = 0;
    unsigned borderCornerSize = 0;
};

/// A text input, described in design units. It lies above the display list and outside the touch lock, so its screen
/// must drop it when it leaves: `input_ = make<NativeText>(NativeText::Options{...})`, then `input_.reset()`.
class NativeText : public TextField {
public:
    struct Options {
        Point position;
        double width = 0;
        double fontSize = 0;
        std::size_t maxChars = 0;
        std::uint32_t color = 0xFFFFFF;
        TextAlign align = TextAlign::Center;
        /// The frame drawn around the field, all of which takes its taps. Empty leaves that to the line itself.
        Rect frame;
        /// The field is as tall as this many lines of its font; the text itself stays on one.
        unsigned numberOfLines = 1;
    };

    explicit NativeText(const Options& options) : options_(options) {}

    const NativeTextSettings& settings() const { return settings_; }
    /// Lays the field out again, for the border may have changed.
    void setSettings(const NativeTextSettings& settings);
    unsigned numberOfLines() const { return options_.numberOfLines; }
    /// The whole field, border included, in device pixels.
    int height() const;

    /// Each of these, in design units, lays the field out again. Its height follows its font, so it is never set.
    void setPosition(Point position);
    void setWidth(double width);
    void setFontSize(double fontSize);

    /// Nothing can be selected here, so both ends of the selection are the caret.
    std::size_t selectionActiveIndex() const { return caret(); }
    std::size_t selectionAnchorIndex() const { return caret(); }
    /// Puts the caret at the active end, where typing goes on.
    void selectRange(std::size_t anchorIndex, std::size_t activeIndex);
    /// Gives the field the keyboard, as a tap on it does.
    void assignFocus() { setFocused(true); }

    /// Hides the field behind a still picture of its text, and gives it back. Giving back what was not frozen does
    /// nothing.
    void freeze();
    void unfreeze();
    bool frozen() const { return snapshot_ != nullptr; }

    /// The outline last drawn around the field, with curved corners, and where it lies in device pixels. A border
    /// taken away again leaves it as it was.
    const Bitmap& outline() const { return outline_; }
    const Rect& outlineArea() const { return outlineArea_; }

protected:
    void init() override;

private:
    void layOut();
    void drawOutline();
    /// What the field's place shows besides its text: the outline, and the still picture while frozen.
    void drawPlace(Renderer& renderer);

    Options options_;
    NativeTextSettings settings_;
    Bitmap outline_;
    Rect outlineArea_;
    Ref<const Texture> outlineTexture_;
    Ref<const Texture> snapshot_;
    Rect snapshotArea_;
};

}
