/*
 * Lays out a dialog from a message and a flag, and runs a callback after a button has closed it.
 * ask() and inform() build and show one in a single step and differ only in the flag, from which
 * init() chooses the buttons. confirm() and cancel() each run their own callback, never the
 * other's.
 */
#include "ui/popup/Popup_Expand.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Point kParchmentOrigin{137, 350};
constexpr Point kPictureCenter{320, 420};
constexpr Rect kTextBox{170, 370, 300, 100};
constexpr TextStyle kTextStyle{.size = 25, .color = 0xE2A925, .autoSize = false};
constexpr Point kConfirmOrigin{179, 489};
// About midway between the paired buttons, whose x positions 179 and 343 average 261.
constexpr Point kLoneConfirmOrigin{260, 489};
constexpr Point kCancelOrigin{343, 489};

/// From the button's centre: a caption of two broad characters stands in the middle.
constexpr Rect kCaptionBox{-25, -13, 100, 30};

ButtonOptions buttonOptions(std::string_view captionId) {
    return {.border = "btn_border_107_62",
            .caption = captionId,
            .captionStyle = {.size = 25, .hAlign = HAlign::Left, .stroke = true},
            .captionBox = kCaptionBox,
            .needProvit = false};
}

}

Popup_Expand::Popup_Expand(Callback<> callback, std::string message, bool needCancel)
    : callback_(std::move(callback)), message_(std::move(message)), needCancel_(needCancel) {}

void Popup_Expand::ask(std::string message, Owner owner, Action onConfirm) {
    make<Popup_Expand>(Callback<>(std::move(owner), std::move(onConfirm)), std::move(message))->show();
}

void Popup_Expand::inform(std::string message, Owner owner, Action onConfirm) {
    make<Popup_Expand>(Callback<>(std::move(owner), std::move(onConfirm)), std::move(message), false)->show();
}

void Popup_Expand::init() {
    setName("dialog");
    popBg_ = addImage("img_parchment", kParchmentOrigin);
    confirmBtn_ = addButton(
        "btn_blue_88_45", needCancel_ ? kConfirmOrigin : kLoneConfirmOrigin, [this] { confirm(); },
        buttonOptions("queding"));
    if (needCancel_)
        cancelBtn_ = addButton(
            "btn_blue_88_45", kCancelOrigin, [this] { cancel(); }, buttonOptions("quxiao"));

    // Textures are tried first, so a message that equals a texture's name can't appear as text.
    if (QMutils::hasTexture(message_)) {
        tf_info_ = addImage(message_, kPictureCenter, {.isRePivot = true});
    } else {
        tf_PopInfo_ = addText(message_, kTextBox, kTextStyle);
        tf_PopInfo_->shrinkToKeepAllLines();
    }
}

void Popup_Expand::confirm() {
    // Closing comes first, so that a callback which opens another popup doesn't find this one
    // still on show. The exchange empties the member before the call, so the callback runs at most
    // once.
    remove();
    std::exchange(callback_, {})();
}

void Popup_Expand::cancel() {
    remove();
    std::exchange(cancel_, {})();
}

}
