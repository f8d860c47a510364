#pragma once

#include "support/StringMap.h"
#include "ui/list/BaseView.h"

namespace veyra {

struct RowButtonOptions {
    /// A frame under the body.
    std::string_view border;
    /// The id of the text on the button.
    std::string_view caption;
    double scale = 1;
    /// The picture to show if the body's doesn't exist.
    std::string_view defaultImg;
    /// Whether the button darkens while it is pressed. It calls back either way.
    bool clickState = true;
};

/// The pieces of a row's button, which all carry its name. The border and the caption may be empty.
struct RowButton {
    Ref<QMImage> border;
    Ref<QMImage> image;
    Ref<QMQuadText> caption;

    /// A hidden button still takes touches.
    void setVisible(bool visible) const;
    void setAlpha(double alpha) const;
};

/// What an icon in a row does under the finger.
struct IconActions {
    /// A touch has ended on the icon.
    std::function<void()> onTap;
    /// A touch has begun on it. The point is the icon's position in the design area, for placing a tip.
    std::function<void(Point)> onPress;
};

/// A touch on an icon of a row that answers to touches.
struct ViewIconEvent : Event {
    /// The key of the icon's model.
    std::string key;
    /// The icon's position in the design area, for placing a tip.
    Point point;
};

/// A row with buttons and icons that answer to touches. They keep no memory of where a touch began: one that only ends
/// on them acts too.
class ActiveView : public BaseView {
public:
    /// Sent on the row itself, after the button or icon has answered to the touch; the end of an icon's touch is told
    /// before its action runs.
    static constexpr EventType<> VIEW_BTN_BEGIN{"VIEW_BTN_BEGIN"};
    static constexpr EventType<> VIEW_BTN_MOVE{"VIEW_BTN_MOVE"};
    static constexpr EventType<> VIEW_BTN_END{"VIEW_BTN_END"};
    static constexpr EventType<ViewIconEvent> VIEW_ICON_BEGIN{"VIEW_ICON_BEGIN"};
    static constexpr EventType<> VIEW_ICON_MOVE{"VIEW_ICON_MOVE"};
    static constexpr EventType<> VIEW_ICON_END{"VIEW_ICON_END"};

    using BaseView::BaseView;

    /// Opens three layers, for the border, the picture and the caption of a button centred at an offset from pos().
    RowButton setViewBtn(std::string_view btnVar, std::string_view picture, Point offset, Action callBack,
                         const RowButtonOptions& options = {});
    /// Makes an element of the row answer as an icon. A later icon with the same key takes the earlier one's place.
    void registIcon(std::string_view key, Ref<DisplayObject> icon, IconActions actions);
    /// For a touch that ends on the row, but on none of its buttons and icons.
    void onRowTap(Action action) { onRowTap_ = {this, std::move(action)}; }

    void allBtnUp() override;
    /// Moves every element of the row by whole items and a rest: (item width + spacing) x `xRate` + `xVal` across,
    /// and the same down.
    void setOffset(double xRate, double yRate, double xVal, double yVal, double spacing);

protected:
    bool beginEffect(const RowTouch& touch) override;
    bool moveEffect(const RowTouch& touch) override;
    bool endEffect(const RowTouch& touch) override;

private:
    struct Button : RowButton {
        /// The picture's colour before the press: its own, or the grey of a button that can't act now.
        mutable std::uint32_t rest = 0xFFFFFF;
        mutable bool pressed = false;

        /// The pressed tint darkens the button; any other colour lets go and gives it back its colour from before.
        void tint(std::uint32_t color) const;
    };

    struct Icon {
        Ref<DisplayObject> display;
        Callback<> onTap;
        Callback<Point> onPress;
    };

    /// The name of the button that one of whose pieces is under the touch, or null.
    const std::string* buttonAt(const RowTouch& touch) const;
    const StringMap<Icon>::value_type* iconAt(const RowTouch& touch) const;
    /// Tints a pressed button, or lets it go, and says which button it was.
    const std::string* showPress(const RowTouch& touch, std::uint32_t color);

    /// The buttons by name, with their pieces.
    StringMap<Button> btn_status_up_;
    /// What each button calls when a touch ends on it.
    StringMap<Callback<>> fun_status_all_;
    /// Whether each button darkens while it is pressed.
    StringMap<bool> btn_clickState_;
    /// The icons that answer to touches, by the key of their model.
    StringMap<Icon> dataFun_;
    Callback<> onRowTap_;
};

/// The row of one entry of a list. A row class says `using ListRow::ListRow;` and builds itself in init().
template <class Entry>
class ListRow : public ActiveView {
public:
    using Config = Entry;

    ListRow(const RowSlot& slot, Entry entry) : ActiveView(slot), config(std::move(entry)) {}

    Entry config;
};

}
