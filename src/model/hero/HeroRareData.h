#pragma once

#include "model/BaseData.h"
#include "model/PropData.h"

namespace veyra {

/// One rarity step of a hero, which the screens call illusion, with what it gains over the hero's first rarity.
class HeroRareData : public BaseData {
public:
    /// Without a base there are no gains and the avatar index is 0.
    explicit HeroRareData(std::string_view rareId = {}, std::string_view baseId = {});

    std::string id = text("id");
    std::string name = text("name");
    std::string next = text("next");
    std::string prev = text("prev");
    std::uint32_t color = static_cast<std::uint32_t>(integer("color"));
    std::string pex = text("pex");  ///< The particles shown with the hero's card.
    int rare = integer("rare");
    int lv = integer("lv");              ///< Picks the frame of the hero's icon.
    int skillIdx = integer("skillIdx");  ///< The hero's skill that this rarity opens.
    ItemAmounts need = amounts("need");

    int avaIdx = 0;
    Properties gain;  ///< Whole numbers, for the scaled properties only.
};

}
