/*
 * Loads a skill's row, or the fallback's, and reads its fields from it. The level is only stored
 * here and changes none of the row's numbers.
 */
#include "model/skill/SkillModel.h"

#include "config/GameData.h"
#include "model/ValueReaders.h"

namespace veyra {
namespace {

constexpr std::string_view kFallbackSkillId = "119998";

Value skillRow(std::string_view id) {
    // The empty id must leave before the lookup, or it could end as the fallback skill.
    if (id.empty()) return {};
    const Value row = GameData::getItemConfig(id);
    return row.isNull() ? GameData::getItemConfig(kFallbackSkillId) : row;
}

}

SkillModel::SkillModel(std::string_view skillId, int level)
    : BaseData(skillRow(skillId)), lv(level), buffs(readTexts(config["buffs"])) {
    // Each buff draws from the battle's generator, so their order must not hang on how the table was written.
    for (const auto& buff : config["buffs"].sortedMembers()) buffs.push_back(buff.key);
    if (const Value& pair = config["dandaoEffect"]; !pair.items().empty()) {
        dandaoEffect = {readTexts(pair[0]), readTexts(pair[1])};
    }
}

int SkillModel::getBuffOpenLv(std::string_view buffId) const {
    const auto& levels = config["buffs"];
    return levels.isObject() ? wholeNumber(levels[buffId]).value_or(0) : 0;
}

std::vector<std::string> SkillModel::source() const {
    auto names = texts("source");
    if (!bg.empty()) names.push_back(bg);
    return names;
}

}
