/*
 * Turns touches on a row into button callbacks, icon actions and events. setViewBtn() and
 * registIcon() fill maps by name or key, and the begin, move and end effects look up there what
 * lies under the touch. The list draws copies of the row's pieces, so a new tint shows only once a
 * layer is batched again; an effect that met a button therefore asks for a refresh last.
 */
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
        // Only the first press saves the colour: saving again while pressed would keep the dark
        // tint as the one to go back to.
        if (!pressed) rest = image->color();
        pressed = true;
    } else {
        // allBtnUp() also comes here for buttons that aren't pressed; they keep the colour they
        // have.
        if (!pressed) return;
        pressed = false;
        color = rest;
    }
    image->setColor(color);
    // The caption follows the picture, so on release it gets the picture's saved colour, not one
    // of its own.
    if (caption && caption->color() != color) caption->setColor(color);
}

RowButton ActiveView::setViewBtn(std::string_view btnVar, std::string_view picture, Point offset, Action callBack,
                                 const RowButtonOptions& options) {
    RowButton button;
    if (!options.border.empty()) button.border = QMutils::getIMG(options.border, {.isRePivot = true});
    button.image = QMutils::getIMG(picture, {.isRePivot = true, .defaultImg = options.defaultImg});
    if (!options.caption.empty()) {
        button.caption = make<StrokeQuadText>(Language::getTextFromId(options.caption), kCaptionBox, kCaptionStyle);
        button.caption->setPivot(kCaptionBox.center());
    }
    forEachPiece(button, [&](DisplayObject& piece) {
        piece.setName(std::string(btnVar));
        piece.setScale(options.scale);
        piece.setAlpha(kNearlyOpaque);
    });
    // An absent border or caption is pushed as null, so that a button takes three layers either
    // way. The list skips nulls when it batches a layer.
    pushToLayer(button.border, offset);
    pushToLayer(button.image, offset);
    pushToLayer(button.caption, offset);
    const std::string name(btnVar);
    // Filled together, because showPress() reads the button and its click state with at(). A name
    // used again replaces the earlier button here.
    btn_status_up_[name] = {button};
    fun_status_all_[name] = {this, std::move(callBack)};
    btn_clickState_[name] = options.clickState;
    return button;
}

void ActiveView::registIcon(std::string_view key, Ref<DisplayObject> icon, IconActions actions) {
    dataFun_[std::string(key)] = {
        std::move(icon), {this, std::move(actions.onTap)}, {this, std::move(actions.onPress)}};
}

const std::string* ActiveView::buttonAt(const RowTouch& touch) const {
    for (const auto& [name, button] : btn_status_up_) {
        bool hit = false;
        forEachPiece(button, [&](const DisplayObject& piece) { hit = hit || &piece == touch.hit; });
        if (hit) return &name;
    }
    return nullptr;
}

const StringMap<ActiveView::Icon>::value_type* ActiveView::iconAt(const RowTouch& touch) const {
    for (const auto& entry : dataFun_) {
        // Without the null check, an icon registered as null would match a touch that has no
        // touchable hit.
        if (entry.second.display && entry.second.display.get() == touch.touchableHit) return &entry;
    }
    return nullptr;
}

// The name comes back even for a button that doesn't darken, so its events are still sent.
const std::string* ActiveView::showPress(const RowTouch& touch, std::uint32_t color) {
    const auto* name = buttonAt(touch);
    if (name && btn_clickState_.at(*name)) btn_status_up_.at(*name).tint(color);
    return name;
}

// The shift adds to the present positions, so a second call moves the row further. With an item
// width of 100, spacing 10, `xRate` 2 and `xVal` 5, everything moves 225 across.
void ActiveView::setOffset(double xRate, double yRate, double xVal, double yVal, double spacing) {
    const Point shift{(itemWidth() + spacing) * xRate + xVal, (itemHeight() + spacing) * yRate + yVal};
    for (const auto& child : children()) child->setPosition(child->position() + shift);
}

void ActiveView::allBtnUp() {
    for (const auto& [name, button] : btn_status_up_) button.tint(kNoTint);
}

// Buttons first, then icons; the layers are batched again last, once, when a button's tint may have changed.
bool ActiveView::beginEffect(const RowTouch& touch) {
    const bool button = showPress(touch, kPressedTint) != nullptr;
    if (button) dispatchEventWith(VIEW_BTN_BEGIN);
    if (const auto* icon = iconAt(touch)) {
        const Point point = toDesignArea(icon->second.display->position());
        icon->second.onPress(point);
        dispatchEvent(VIEW_ICON_BEGIN, {.key = icon->first, .point = point});
    }
    if (button) dispatchRefreshEvent();
    return true;
}

bool ActiveView::moveEffect(const RowTouch& touch) {
    // Any move on the button already gives back its colour, before the touch ends.
    const bool button = showPress(touch, kNoTint) != nullptr;
    if (button) dispatchEventWith(VIEW_BTN_MOVE);
    if (iconAt(touch)) dispatchEventWith(VIEW_ICON_MOVE);
    if (button) dispatchRefreshEvent();
    return true;
}

bool ActiveView::endEffect(const RowTouch& touch) {
    const auto* button = buttonAt(touch);
    // The callback runs before the button is let go. showPress() then looks the touch up again, so
    // no end event is sent if the callback has replaced the touched piece.
    if (const auto* callBack = button ? findIn(fun_status_all_, *button) : nullptr) (*callBack)();
    if (button && showPress(touch, kNoTint)) dispatchEventWith(VIEW_BTN_END);
    if (const auto* icon = iconAt(touch)) {
        dispatchEventWith(VIEW_ICON_END);
        icon->second.onTap();
    } else if (!button) {
        onRowTap_();
    }
    if (button) dispatchRefreshEvent();
    return true;
}

}
