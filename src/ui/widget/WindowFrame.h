#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

struct WindowLook {
    /// The picture of the window, and one more that lies over it at the same place, if the frame is separate.
    std::string_view background;
    std::string_view frame;
    Point position;
    /// Whether the position is the pictures' centre or their top left corner.
    bool isRePivot = false;
    /// The title as it is shown, not its id.
    std::string title;
    Rect titleBox;
    TextStyle titleStyle{.size = 25, .stroke = true};
    /// The picture of a QMButton centred at `closeAt`. Without one it is the red BackBtn, with its corner there.
    std::string_view closePicture;
    Point closeAt;
};

/// A window with its title and its close button, which is named "close" and goes back unless it is told otherwise.
/// The frame itself stays at 0, 0, so what is added to it is placed in the coordinates of the screen.
class WindowFrame : public QMSprite {
public:
    explicit WindowFrame(const WindowLook& look);

    /// What the close button does in place of going back.
    void onClose(Owner owner, Action action) { onClose_ = {std::move(owner), std::move(action)}; }
    void setTitle(const std::string& title);

    const Ref<QMImage>& background() const { return background_; }
    const Ref<QMQuadText>& titleText() const { return title_; }
    /// Empty for the red back button.
    const Ref<QMButton>& closeBtn() const { return closeBtn_; }

protected:
    void init() override;

private:
    Ref<QMImage> background_;
    Ref<QMQuadText> title_;
    Ref<QMButton> closeBtn_;
    std::string closePicture_;
    Point closeAt_;
    Callback<> onClose_;
};

}
