/*
 * Joins a summoner's table row with the player's record of it, and does the same for leaders. The
 * row gives the texts, prices and gifts, while the record gives the skill levels.
 */
#include "model/role/SummonerModel.h"

#include "config/GameData.h"
#include "model/GlobalId.h"
#include "model/ValueReaders.h"

namespace veyra {

// The base is built first, so config is ready for the fields that the header fills from the row.
SummonerModel::SummonerModel(std::string_view summonerId, const Value& record)
    // The row is read directly: a summoner without one keeps its defaults and is no fault.
    : BaseData(GameData::getItemConfig(Value(std::string(summonerId)))),
      id(summonerId),
      time(textOr(record["t"])),
      skillLv(readInts(record["sk"])),
      sumHeroId(textOr(config["hero"])),
      say(textOr(config["say"])),
      answer(textOr(config["answer"])),
      icon2(textOr(config["icon2"])),
      longgu(textOr(config["longgu"])),
      texiao(textOr(config["texiao"])) {}

ItemAmounts SummonerModel::pairs(std::string_view field) const {
    const auto& list = config[field];
    return list.isArray() ? readItemAmounts(list) : ItemAmounts();
}

std::string SummonerModel::ownerOfHero(std::string_view heroId) {
    // Without this check an empty id could match a row whose hero text is empty. Otherwise the
    // first matching row wins.
    if (heroId.empty()) return {};
    for (const auto& row : GameData::getItems("role")) {
        if (row["hero"].toText() == heroId) return row["id"].toText();
    }
    return {};
}

LeaderModel::LeaderModel(std::string_view leaderId)
    : BaseData("LeaderModel", leaderId), globalId(GlobalId::ifIndexed(leaderId)) {}

void LeaderModel::upDate(const Value& record) {
    skills = readTexts(record["sk"]);
}

}
