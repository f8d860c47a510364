#pragma once

#include "model/item/ItemModel.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/popup/BasePopup.h"

namespace veyra {

/// The names and counts of items in both item popups.
inline constexpr std::uint32_t kStuffNameColor = 0xFFE2A8;
inline constexpr std::uint32_t kStuffCountColor = 0x03CDF2;
inline constexpr Point kStuffIconAt{230, 360};
inline constexpr Rect kStuffNameBox{300, 330, 180, 34};
inline constexpr Rect kStuffHavingBox{270, 360, 210, 30};
inline constexpr double kStuffTextSize = 22;

/// The frame and the header band that both item popups stand on.
void addStuffFrame(QMSprite& popup);

/// One stage that drops the item: its site and name, in gold once it is cleared, when a tap opens its details; in red
/// and marked as not open before.
class StuffSourceView : public ListRow<std::string> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override { return {0, kPitch * index()}; }
    void init() override;

private:
    static constexpr double kPitch = 80;

    void openStage() const;
};

/// The one popup that tells where an item is found: its picture, name and owned count over the stages that drop it.
/// It is built once and filled anew for each item; a tap beside it closes it.
class StuffInfoPop : public BasePopup {
public:
    static StuffInfoPop& instanse();

    void showItem(const ItemModel& item);
    /// Takes it off, rewound and without its icon, to be shown again.
    void remove() override;

protected:
    void init() override;

private:
    Ref<QMQuadText> name_;
    Ref<QMQuadText> count_;
    Ref<ScrollList<StuffSourceView>> list_;
    /// Holds the icon beneath the texts, so that the label beside it stays whole.
    Ref<QMSprite> iconLayer_;
    Ref<DisplayObject> icon_;
};

/// The popup of an item: where it is found if any stage drops it, else what it is.
void showItemPopup(const ItemModel& item);

}
