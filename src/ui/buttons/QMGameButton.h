#pragma once

#include "ui/buttons/Button.h"

namespace veyra {

/// A button of the pictures "btn1_" and "btn2_" followed by its name. A touch that began on it acts wherever it ends.
/// It is named after its caption, or else by that name.
class QMGameButton : public Button {
public:
    QMGameButton(std::string_view name, Callback<> callBack, const GameButtonOptions& options = {});

    /// Shows the normal state.
    void up() { showPressed(false); }
    /// What a finger does, for a screen that routes touches itself.
    void onBegin();
    void onEnded();

    const Ref<QMImage>& btnUp() const { return btnUp_; }
    const Ref<QMImage>& btnDown() const { return btnDown_; }

    /// New pictures "btn1_" and "btn2_" followed by the name, or new captions "tf1_" and "tf2_" followed by the
    /// caption; the button then shows its normal state.
    void changeBtnTexture(std::string_view name);
    void changeTextTexture(std::string_view caption);
    /// Blinks for good, as the blinking button does.
    using Button::flash;

    /// Kept for whoever sets it; the button acts all the same.
    bool lock = false;
    /// When the button acts: kPressPhase as the finger comes down, else as it lifts.
    static constexpr std::string_view kPressPhase = "began";
    static constexpr std::string_view kReleasePhase = "ended";
    std::string phase;

private:
    void onTouch(const TouchEvent& touch) override;
    void showPressed(bool pressed);
    bool actsOnPress() const { return phase != kReleasePhase; }

    bool isdown_;
    Ref<QMImage> btnUp_;
    Ref<QMImage> btnDown_;
    Ref<QMImage> captionUp_;
    Ref<QMImage> captionDown_;
    JobHandle popBack_;
};

}
