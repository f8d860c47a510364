#pragma once

#include "model/ItemAmount.h"
#include "ui/list/ActiveView.h"
#include "ui/list/BaseChooser.h"
#include "ui/primitives/QMQuadBatch.h"

/// The icons of models in list rows. Each is centred at an offset from the row's pos(), and always opens three layers:
/// one for heroes and their fragments, one for other things, and one for the caption.
namespace veyra {

class EquipModel;
class ExcEquipModel;
class HeroModel;
class ItemModel;

inline constexpr int kIconLayers = 3;

struct RowIconOptions {
    double scale = 1;
    /// Whether the level or the count shows. A level below 1 and a count below 2 never do.
    bool tfVisible = true;
    double fontSize = 22;
    /// A touch has ended on the icon.
    std::function<void()> onTap;
    /// A touch has begun on it. The point is the icon's centre in the design area, for placing a tip.
    std::function<void(Point)> onPress;
};

Ref<QMQuadBatch> addIcon(ActiveView& row, const HeroModel& hero, Point offset, const RowIconOptions& options = {});
Ref<QMQuadBatch> addIcon(ActiveView& row, const ItemModel& item, Point offset, const RowIconOptions& options = {});
Ref<QMQuadBatch> addIcon(ActiveView& row, const EquipModel& piece, Point offset, const RowIconOptions& options = {});
Ref<QMQuadBatch> addIcon(ActiveView& row, const ExcEquipModel& piece, Point offset, const RowIconOptions& options = {});
/// A reward: a hero if its id is a hero's, else so many of an item.
Ref<QMQuadBatch> addIcon(ActiveView& row, const ItemAmount& reward, Point offset, const RowIconOptions& options = {});

bool isHeroId(std::string_view id);

/// The cells of a grid list: `columns` a row, the first centred at `first`, the next ones `pitch` apart.
struct SlotGrid {
    int columns;
    Point first;
    Size pitch;
};

/// Lays an empty slot frame under every cell of a grid list, so that a bag holding little still reads as a bag:
/// enough rows to fill the list's window of that height, and as many more as the entries reach. Call it again after
/// each change of the entries.
void frameSlots(BaseChooser& chooser, const SlotGrid& grid, std::size_t entries, double windowHeight);

}
