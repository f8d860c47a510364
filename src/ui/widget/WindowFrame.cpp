/*
 * Puts the window's pictures and title up at construction and adds the close button in init(),
 * where its default action is set.
 */
#include "ui/widget/WindowFrame.h"

#include "ui/Controls.h"
#include "ui/screen/Navigation.h"

namespace veyra {

WindowFrame::WindowFrame(const WindowLook& look) : closePicture_(look.closePicture), closeAt_(look.closeAt) {
    background_ = addImage(look.background, look.position, {.isRePivot = look.isRePivot});
    if (!look.frame.empty()) addImage(look.frame, look.position, {.isRePivot = look.isRePivot});
    title_ = addText(look.title, look.titleBox, look.titleStyle);
    title_->setName("title");
}

void WindowFrame::init() {
    // Replaces any action given before init(), so a caller sets its own afterwards.
    onClose(this, goBack);
    // Looks onClose_ up at the tap, so a later onClose() takes effect on the existing button.
    const auto close = [this] { onClose_(); };
    if (closePicture_.empty()) {
        addBackBtn(closeAt_, close);
    } else {
        closeBtn_ = addButton(closePicture_, closeAt_, close);
        closeBtn_->setName("close");
    }
}

void WindowFrame::setTitle(const std::string& title) {
    title_->setText(title);
}

}
