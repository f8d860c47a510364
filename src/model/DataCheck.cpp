/*
 * Compares what the player holds with a price, and reports a shortage by emitting a signal. The
 * two methods are independent: checking emits nothing, and tipping does not check again.
 */
#include "model/DataCheck.h"

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "model/ModelHooks.h"
#include "model/ValueReaders.h"

namespace veyra {
namespace {

Shortage shortageOf(std::string_view id) {
    using enum Shortage::Kind;
    if (id == itemId::Diamonds) return {Diamonds, Language::getTextFromId("diamondLess")};
    if (id == itemId::Gold) return {Gold, Language::getTextFromId("goldLess")};
    // Training points and stamina are told apart by their kind and carry no text.
    if (id == itemId::TrainPoints) return {TrainPoints};
    if (id == itemId::Stamina) return {Stamina};
    auto name = textOr(GameData::getItemConfig(id)["name"]);
    // An item without a configured name gets a general word, so the message still has a subject.
    if (name.empty()) name = Language::getTextFromId("所需物品");
    return {Other, name + Language::getTextFromId("不足")};
}

}

bool DataCheck::checkItemCount(std::string_view id, double count) const {
    // These two are counted as item stacks; the ids below are read from the role's currencies.
    if (id == itemId::TrainPoints || id == itemId::GrooveStones) return DataHelper::getItemCount(id) >= count;
    if (id == itemId::Gold || id == itemId::Diamonds || id == itemId::Stamina || id == itemId::ArenaCoins) {
        return GameConfig::instance().role.currency(id)->ct >= count;
    }
    // Other ids fail even for a count of 0.
    return false;
}

void DataCheck::tipOnNotEnough(std::string_view id) const {
    ModelHooks::instance().shortage.emit(shortageOf(id));
}

}
