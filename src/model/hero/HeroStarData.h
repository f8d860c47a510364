#pragma once

#include "model/BaseData.h"
#include "model/PropData.h"

namespace veyra {

/// One star of a hero, with the bonuses of the materials already put in for the next one.
class HeroStarData : public BaseData {
public:
    explicit HeroStarData(std::string_view starId = {});

    /// `active` says for each material of the next star whether it has been put in; the bonuses of those put in are
    /// added to this star's. Each call adds them again, so a hero applies it to a fresh record.
    void update(std::vector<bool> active);

    std::string id = text("id");
    std::string name = text("name");
    std::string next = text("next");  ///< Empty at the highest star.
    std::string prev = text("prev");
    int star = integer("star");
    int needLv = integer("needLv");
    std::optional<ItemAmount> cost = amount("cost");
    int costType = config["cost"][0].toInt();  ///< The currency of the cost.
    int costValue = config["cost"][1].toInt();
    ItemAmounts need = amounts("need");  ///< The materials that lead to this star.
    std::vector<NamedValue> propUp = readNamedValues(config["propUp"]);

    std::vector<bool> activeArr;
    Properties bonus;   ///< Whole numbers.
    double growUp = 0;  ///< Added to the tenth of its base that a hero gains with each level.

private:
    void activateMaterials();
    void addBonuses(const std::vector<NamedValue>& bonuses);
};

}
