/*
 * Fills the growth popup with the configured name and description of the skill that the given rune
 * opens.
 */
#include "screens/relics/GrowFuwenPop.h"

#include "config/GameData.h"

namespace veyra {
namespace {
constexpr double kHeight = 210;
}

void GrowFuwenPop::init() {
    setName("fuwenSkillUp");
    const auto& skill = GameData::getItemConfig(Value(rune_->skillId));
    build("tip_title_fuwenSkill", kHeight, {{skill["name"].toText()}, {skill["info"].toText()}}, {});
}

}
