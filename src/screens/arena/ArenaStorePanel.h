#pragma once

#include "screens/arena/ArenaFrame.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A good of the arena shop, in a grid of two columns: its icon, name and price.
class ArenaStoreNormalView : public ListRow<Value> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override;
    void init() override;
};

/// A season good: its icon, name, description and price, and the tier it asks for. While the items that it needs are
/// not all owned, it shows what is missing in place of its price.
class ArenaStoreSeasonView : public ListRow<Value> {
public:
    using ListRow::ListRow;

    /// Whether the player has a stack of every item that the row needs; a row without needs has them all.
    static bool needsMet(const Value& row);

protected:
    void init() override;
};

/// A season ranking reward: its heading and the heroes, pieces and items that it gives.
class arenaStoreRankView : public ListRow<Value> {
public:
    using ListRow::ListRow;

protected:
    void init() override;
};

/// The arena store on three tabs: the arena's goods, the season's goods and the season's ranking rewards with the day
/// on which the season ends. A purchase is decided by the server.
class ArenaStorePanel : public ActivePanel {
public:
    ArenaStorePanel() = default;

    /// The line that names the season's end: the first day of the month after that of the moment, in local time.
    static std::string seasonEndLine(double epochMs);
    /// The season goods that are offered: all but the pieces of equipment that the player has already.
    static std::vector<Value> seasonCatalogue();

private:
    struct Tab {
        arenaFrame::TabPictures pictures;
        Ref<QMImage> picture;
        Ref<QMSprite> container;
    };

    void init() override;
    void selectTab(std::size_t index);
    void updateNormal();
    void updateSeason();
    void updateRankAwd();
    void showGoods(const Value& row, bool season);

    Ref<ScrollList<ArenaStoreNormalView>> normal_;
    Ref<ScrollList<ArenaStoreSeasonView>> season_;
    Ref<ScrollList<arenaStoreRankView>> rankAwd_;
    std::vector<Tab> tabs_;
};

}
