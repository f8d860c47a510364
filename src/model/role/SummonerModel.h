#pragma once

#include "model/BaseData.h"

namespace veyra {

/// One of the characters who lead a formation: its row, and the player's record of it if the player has it.
class SummonerModel : public BaseData {
public:
    explicit SummonerModel(std::string_view summonerId, const Value& record = {});

    /// The id of the summoner whose own hero this is, or the empty text.
    static std::string ownerOfHero(std::string_view heroId);

    /// The level of the skill at that index; 0 if the record has none.
    int skillLevel(std::size_t index) const { return index < skillLv.size() ? skillLv[index] : 0; }

    std::string id;
    std::string time;
    std::vector<int> skillLv;
    std::string lv = "1";  ///< A summoner has no level of its own.

    std::string name = text("name");
    std::string sumHeroId;  ///< The summoner's own hero.
    std::vector<std::string> skills = texts("skills");
    ItemAmounts callcost = pairs("callcost");  ///< The price of recruiting.
    ItemAmounts callawd = pairs("callawd");    ///< The gift that comes with it.
    std::string say;
    std::string answer;

    std::string icon = text("icon");  ///< The portrait is "roleIcon_" and this.
    std::string rare = text("rare");  ///< Its frame is "roleIcon_top_" and this.
    std::string icon2;                ///< The picture in dialogues is "roleIcon2_" and this.
    std::string longgu;               ///< The name of the figure.
    std::string texiao;               ///< The picture shown while casting.

    std::string minShowType;  ///< "defense" while the mining screens show it as a defender.

private:
    /// The row's list of [item id, count]; anything but a list is no price and no gift.
    ItemAmounts pairs(std::string_view field) const;
};

/// An entry of the server's list of leaders.
class LeaderModel : public BaseData {
public:
    explicit LeaderModel(std::string_view leaderId = {});

    /// Takes the server's record: its "sk" replaces the row's skills.
    void upDate(const Value& record);

    std::string globalId;
    std::string id = text("id");
    std::string name = text("name");
    std::string icon = text("icon");
    std::string rare = text("rare");
    int ability = integer("ability");
    int up = integer("up");
    std::vector<std::string> skills = texts("skills");
};

}
