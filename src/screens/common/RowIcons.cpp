/*
 * Adds icons to a row of a chooser and draws the empty slots behind the rows. Every addIcon()
 * pushes to the row's layers in one fixed order, first heroes, then things, then the caption, and
 * fills a layer it has no use for with an empty entry, so that the same layer means the same thing
 * for each icon. Rewards are turned into a hero or an item model first and then take the same
 * path.
 */
#include "screens/common/RowIcons.h"

#include "config/GameData.h"
#include "model/hero/HeroModel.h"
#include "model/item/EquipModel.h"
#include "model/item/ExcEquipModel.h"
#include "model/item/ItemModel.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Rect kCaptionBox{0, 0, 95, 40};
constexpr std::uint32_t kCaptionColor = 0xE2A925;
/// A caption's top lies below the icon's centre by the icon's height divided by this.
constexpr double kCaptionDrop = 3.3;
// Fixed for heroes instead of measured from the icon: 70 / 3.3 puts the caption's top about 21
// below the centre.
constexpr Point kHeroCaptionOffset{-34, 70 / kCaptionDrop};

constexpr std::string_view kSlotFrame = "itemIconBox_0";
constexpr std::string_view kSlotFramesName = "slotFrames";
constexpr double kSlotFrameAlpha = 0.35;
/// The frame's height, which a row of slots must leave room for inside the window.
constexpr double kSlotHeight = 80;

enum class IconLayer { Heroes, Things };

// The key under which taps are registered: the global id if the model has one, otherwise the
// icon's name, which is the configuration id.
template <class Model>
const std::string& keyOf(const Model& model, const DisplayObject& icon) {
    return model.globalId.empty() ? icon.name() : model.globalId;
}

void pushIcon(ActiveView& row, const Ref<QMQuadBatch>& icon, std::string_view key, IconLayer layer, Point offset,
              const RowIconOptions& options) {
    icon->setScale(options.scale);
    icon->setAlpha(kNearlyOpaque);
    // One of these two pushes carries the icon and the other null. Leaving the null out would
    // shift all later pushes of this icon by a layer.
    row.pushToLayer(layer == IconLayer::Heroes ? icon : nullptr, offset);
    row.pushToLayer(layer == IconLayer::Things ? icon : nullptr, offset);
    // An icon with neither handler is not registered with the row.
    if (options.onTap || options.onPress) row.registIcon(key, icon, {options.onTap, options.onPress});
}

void pushCaption(ActiveView& row, const std::string& text, bool worthShowing, Point offset,
                 const RowIconOptions& options) {
    const TextStyle style{.size = options.fontSize, .color = kCaptionColor, .stroke = true, .autoSize = false};
    const auto caption = row.pushToLayer(make<StrokeQuadText>(text, kCaptionBox, style), offset);
    caption->shrinkToKeepAllLines();
    caption->setScale(options.scale);
    caption->setAlpha(kNearlyOpaque);
    // A caption not worth showing is still pushed and only hidden, which keeps its layer filled.
    caption->setVisible(options.tfVisible && worthShowing);
}

template <class Piece>
Ref<QMQuadBatch> addPiece(ActiveView& row, const Piece& piece, Point offset, const RowIconOptions& options) {
    auto icon = equipIcon(piece);
    pushIcon(row, icon, keyOf(piece, *icon), IconLayer::Things, offset, options);
    // Equipment has no caption, so empty layers take its place.
    row.pushEmptyLayers();
    return icon;
}

}

Ref<QMQuadBatch> addIcon(ActiveView& row, const HeroModel& hero, Point offset, const RowIconOptions& options) {
    auto icon = heroIcon(hero);
    pushIcon(row, icon, keyOf(hero, *icon), IconLayer::Heroes, offset, options);
    pushCaption(row, "Lv" + std::to_string(hero.lv()), hero.lv() >= 1, offset + kHeroCaptionOffset, options);
    return icon;
}

Ref<QMQuadBatch> addIcon(ActiveView& row, const ItemModel& item, Point offset, const RowIconOptions& options) {
    // Hero fragments show a hero's picture and lie in the heroes' layer; their caption puts a word
    // and "x" before the count.
    const bool fragment = item.itemType == ItemData::kHeroFragment;
    auto icon = itemIcon(item);
    pushIcon(row, icon, keyOf(item, *icon), fragment ? IconLayer::Heroes : IconLayer::Things, offset, options);
    const auto count = std::to_string(item.count);
    // Measured after pushIcon() has set the scale. An icon 80 by 80 puts the caption's corner at
    // -40 and about 24 below the centre.
    const Point corner{-icon->width() / 2, icon->height() / kCaptionDrop};
    pushCaption(row, fragment ? Language::getTextFromId("debris") + "x" + count : count, item.count > 1,
                offset + corner, options);
    return icon;
}

Ref<QMQuadBatch> addIcon(ActiveView& row, const EquipModel& piece, Point offset, const RowIconOptions& options) {
    return addPiece(row, piece, offset, options);
}

Ref<QMQuadBatch> addIcon(ActiveView& row, const ExcEquipModel& piece, Point offset, const RowIconOptions& options) {
    return addPiece(row, piece, offset, options);
}

Ref<QMQuadBatch> addIcon(ActiveView& row, const ItemAmount& reward, Point offset, const RowIconOptions& options) {
    // The model is a temporary that ends with this call; only the icon remains.
    if (isHeroId(reward.id)) return addIcon(row, HeroModel(reward.id), offset, options);
    return addIcon(row, ItemModel(reward), offset, options);
}

bool isHeroId(std::string_view id) {
    // Decided by the configuration table that holds the id, not by how the id looks.
    return GameData::tableOf(id) == "hero";
}

// Draws a frame for each slot, enough to fill the window or to hold all entries, whichever takes
// more rows. It can be called again when the entries change.
void frameSlots(BaseChooser& chooser, const SlotGrid& grid, std::size_t entries, double windowHeight) {
    // Both values are divided by below. A grid without them leaves any earlier frames in place.
    if (grid.columns <= 0 || grid.pitch.height <= 0) return;
    // Found by the name given below, so a new call replaces the old frames instead of darkening
    // them with a second set.
    if (const auto old = chooser.getChildByName(kSlotFramesName)) chooser.removeChild(old, true);
    // The distance from the first row's centre to the lowest centre whose frame still fits. A
    // window of 400 with the first row at 50 gives 310; at a pitch of 100 that is 3 + 1 = 4 rows.
    const double room = windowHeight - grid.first.y - kSlotHeight / 2;
    // Negative room is caught before the cast, because converting a negative double to an unsigned
    // type is undefined.
    const auto rowsInWindow = room < 0 ? std::size_t{0} : static_cast<std::size_t>(room / grid.pitch.height) + 1;
    const auto columns = static_cast<std::size_t>(grid.columns);
    // The entries are rounded up to whole rows: 18 in 4 columns need (18 + 3) / 4 = 5, which wins
    // over a window of 4.
    const auto rows = std::max(rowsInWindow, (entries + columns - 1) / columns);
    auto frames = make<QMQuadBatch>();
    frames->setName(std::string(kSlotFramesName));
    for (std::size_t cell = 0; cell < rows * columns; ++cell) {
        const auto frame = QMutils::getIMG(kSlotFrame, {.isRePivot = true});
        // Cells run along the rows: with 4 columns, cell 5 is in the second column of the second
        // row.
        frame->setPosition({grid.first.x + grid.pitch.width * static_cast<double>(cell % columns),
                            grid.first.y + grid.pitch.height * static_cast<double>(cell / columns)});
        frames->addObject(frame.get());
    }
    frames->setAlpha(kSlotFrameAlpha);
    // The frames are mere background and must not take the touches meant for the chooser.
    frames->setTouchable(false);
    chooser.setBackground(frames);
}

}
