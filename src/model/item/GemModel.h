#pragma once

#include "model/item/ItemData.h"

namespace veyra {

/// What an exclusive piece gives its summoner, or what one gem adds to that.
struct ExcEquipValues {
    /// Takes the members of a row or map that are named after one of the values.
    void assign(const Value& map);

    int skillCt = 0;  ///< Casts of the piece's skill in a battle.
    double ability = 0;
    Properties props;
};

/// One groove of an exclusive piece. As an item it is the kind of gem that the groove takes.
class GemModel : public ItemData, public ExcEquipValues {
public:
    /// A groove of that kind of gem, closed until it is told what opening it costs.
    GemModel(std::string_view gemId, int grooveIndex);

    /// A groove that costs nothing to open is open at once, with no gems.
    void setOpenCost(ItemAmounts cost);

    /// A count below 0 stands for a groove that is still closed. The level never falls.
    void setInlayCount(int count);
    int inlayCount() const { return inlayCount_; }

    /// The colour of texts about this kind of gem.
    std::uint32_t colorData() const;

    int index = 0;
    int openState = 0;                    ///< 1 once the groove is open.
    ItemAmounts openCost;                 ///< What opening it takes; set through setOpenCost().
    std::vector<NamedValue> addProperty;  ///< What each gem adds, as the option lists it.

    int lv = 0;
    int preLv = 0;             ///< The level before the last change of the count.
    int curLvInlayCount = 0;   ///< The count at which this level began.
    int nextLvInlayCount = 0;  ///< The count at which the next begins; the same at the last level.

private:
    int inlayCount_ = 0;
};

}
