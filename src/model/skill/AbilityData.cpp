/*
 * Reads an ability's row into plain fields; the two threshold lists come from the same changeProp
 * object as the named amounts.
 */
#include "model/skill/AbilityData.h"

#include <algorithm>

#include "model/ValueReaders.h"

namespace veyra {

AbilityData::AbilityData(std::string_view id)
    : BaseData("AbilityData", id),
      itemId(id),
      name(textOr(config["name"])),
      icon(textOr(config["icon"])),
      info(textOr(config["info"])),
      type(textOr(config["type"])),
      buffs(texts("buffs")),
      skill(textOr(config["skill"])),
      funs(texts("function")),
      changeProp(readNamedValues(config["changeProp"])),
      damageAddition(readNumbers(config["changeProp"]["damageAddition"])),
      armorRecover(readNumbers(config["changeProp"]["armorRecover"])) {
    // The default of 100 stays unless the flag is set, so a 0 never becomes the rate.
    if (flag("hitRate")) hitRate = config["hitRate"].toNumber();
    std::ranges::sort(changeProp, {}, &NamedValue::name);
}

}
