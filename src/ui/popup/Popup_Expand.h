#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// The confirm dialog, named "dialog", with the buttons "queding" and "quxiao". A message that is the name of a
/// picture shows that picture. Confirming closes the dialog and then calls back; cancelling only closes it.
class Popup_Expand : public BasePopup {
public:
    Popup_Expand(Callback<> callback, std::string message, bool needCancel = true);

    /// Shows a question with both buttons.
    static void ask(std::string message, Owner owner, Action onConfirm);
    /// Shows a notice with the confirm button alone.
    static void inform(std::string message, Owner owner = {}, Action onConfirm = {});

    const std::string& message() const { return message_; }
    /// Whether the dialog has a cancel button beside its confirm button.
    bool needCancel() const { return needCancel_; }
    /// Runs when the cancel button closes the dialog.
    void onCancel(Callback<> cancel) { cancel_ = std::move(cancel); }

protected:
    void init() override;

private:
    void confirm();
    void cancel();

    Callback<> callback_;
    Callback<> cancel_;
    std::string message_;
    bool needCancel_;
    Ref<QMImage> popBg_;
    /// The message as text, or as the picture that it names: only one of the two is made.
    Ref<QMQuadText> tf_PopInfo_;
    Ref<QMImage> tf_info_;
    Ref<QMButton> confirmBtn_;
    /// Null in a dialog that can only be confirmed.
    Ref<QMButton> cancelBtn_;
};

}
