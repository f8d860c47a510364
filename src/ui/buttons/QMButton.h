#pragma once

#include <optional>

#include "ui/buttons/Button.h"

namespace veyra {

enum class Feature;

/// The common button: a body picture with an optional frame and caption. It darkens while pressed, and acts when the
/// touch ends on it. It is named after its caption's id, or else its picture.
class QMButton : public Button {
public:
    QMButton(std::string_view picture, Callback<> callBack, const ButtonOptions& options = {});

    /// 0 is usable. A locked button looks the same, still sounds and tells the guide, and only withholds its callback.
    int state() const { return state_; }
    void changeState(int state);

    /// Locks the button while its feature is not open, with that lock picture at that point of its own; see
    /// ButtonManager::registButton(). The button remembers the feature.
    void registButton(Feature feature, std::string_view lockName, double lockX = 0, double lockY = 0);
    std::optional<Feature> lockIndex() const { return lockIndex_; }
    /// The lock picture that registButton() put on the button; null while it is open or has none.
    const Ref<QMImage>& lock() const { return lock_; }

    const Ref<QMImage>& btnImg() const { return pictures_.front(); }
    /// These two are empty unless the options asked for them.
    const Ref<QMImage>& borderImg() const { return borderImg_; }
    const Ref<QMQuadText>& caption() const { return caption_; }
    /// Shows a text or a number as it stands, in the caption's box and style.
    void setCaption(const Value& text);
    /// Takes touches from now on in an area 1.2 times the size of the body, laid over its pictures.
    void setSize();
    using Button::setSize;

protected:
    /// Stacks the pictures, the first at the bottom, as one body.
    QMButton(std::vector<std::string> pictures, Callback<> callBack, const ButtonOptions& options);

    /// Also takes the button's lock tip away.
    void onRelease() override;

private:
    void onTouch(const TouchEvent& touch) override;
    void tint(std::uint32_t color);

    std::string sound_;
    int state_ = 0;
    std::optional<Feature> lockIndex_;
    Ref<QMImage> lock_;
    std::vector<Ref<QMImage>> pictures_;
    Ref<QMImage> borderImg_;
    Ref<QMQuadText> caption_;
    /// Made with a button of one picture, and put on by setSize().
    Ref<QMQuad> enlargedArea_;
    Rect captionBox_;
    TextStyle captionStyle_;
};

}
