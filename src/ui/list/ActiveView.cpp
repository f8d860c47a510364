#include "ui/list/ActiveView.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Rect kCaptionBox{0, 0, 100, 30};
constexpr TextStyle kCaptionStyle{.size = 25, .stroke = true};

template <class Function>
void forEachPiece(const RowButton& button, Function function) {
    if (button.border) function(*button.border);
    if (button.image) function(*button.image);
    if (button.caption) function(*button.caption);
}

}

void RowButton::setVisible(bool visible) const {
    forEachPiece(*this, [visible](DisplayObject& piece) { piece.setVisible(visible); });
}

void RowButton::setAlpha(double alpha) const {
    forEachPiece(*this, [alpha](DisplayObject& piece) { piece.setAlpha(alpha); });
}

void ActiveView::Button::tint(std::uint32_t color) const {
    if (color == kPressedTint) {
        if (!pressed) rest = image->color();
        pressed = true;
    } else {
        if (!pressed) return;
        pressed = false;
        color = rest;
    }
    image->setColor(color);
    if (caption && caption->color() != color) caption->setColor(color);
}

RowButton ActiveView::setViewBtn(std::string_view btnVar, std::string_view picture, Point offset, Action callBack,
                                 const RowButtonOptions& options) {
    RowButton button;
    if (!options.border.empty()) button.border = QMutils::getIMG(options.border, {.centered = true});
    button.image = QMutils::getIMG(picture, {.centered = true, .defaultImg = options.defaultImg});
    if (!options.caption.empty()) {
        button.caption = make<StrokeQuadText>(Language::getTextFromId(options.caption), kCaptionBox, kCaptionStyle);
        button.caption->setPivot(kCaptionBox.center());
    }
    forEachPiece(button, [&](DisplayObject& piece) {
        piece.setName(std::string(btnVar));
        piece.setScale(options.scale);
        piece.setAlpha(kNearlyOpaque);
    });
    pushToLayer(button.border, offset);
    pushToLayer(button.image, offset);
    pushToLayer(button.caption, offset);
    buttons_.push_back({button, {this, std::move(callBack)}, options.clickState});
    return button;
}

void ActiveView::registIcon(std::string_view key, Ref<DisplayObject> icon, IconActions actions) {
    dataFun_[std::string(key)] = {
        std::move(icon), {this, std::move(actions.onTap)}, {this, std::move(actions.onPress)}};
}

const ActiveView::Button* ActiveView::buttonAt(const RowTouch& touch) const {
    for (const auto& button : buttons_) {
        bool hit = false;
        forEachPiece(button, [&](const DisplayObject& piece) { hit = hit || &piece == touch.hit; });
        if (hit) return &button;
    }
    return nullptr;
}

const ActiveView::Icon* ActiveView::iconAt(const RowTouch& touch) const {
    for (const auto& [key, icon] : dataFun_) {
        if (icon.display && icon.display.get() == touch.touchableHit) return &icon;
    }
    return nullptr;
}

void ActiveView::showPress(const RowTouch& touch, std::uint32_t color) {
    const auto* button = buttonAt(touch);
    if (!button) return;
    if (button->clickState) button->tint(color);
    dispatchRefreshEvent();
}

void ActiveView::allBtnUp() {
    for (const auto& button : buttons_) button.tint(kNoTint);
}

bool ActiveView::beginEffect(const RowTouch& touch) {
    if (const auto* icon = iconAt(touch)) icon->onPress(toDesignArea(icon->display->position()));
    showPress(touch, kPressedTint);
    return true;
}

bool ActiveView::moveEffect(const RowTouch& touch) {
    showPress(touch, kNoTint);
    return true;
}

bool ActiveView::endEffect(const RowTouch& touch) {
    const auto* button = buttonAt(touch);
    if (button) button->callBack();
    if (const auto* icon = iconAt(touch)) {
        icon->onTap();
    } else if (!button) {
        onRowTap_();
    }
    showPress(touch, kNoTint);
    return true;
}

}
