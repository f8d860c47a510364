#include "screens/hub/bars/PlayInfoPop.h"

#include <fmt/core.h>

#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "ui/Controls.h"

namespace veyra {
namespace {
constexpr double kBoardStretch = 1.25;
constexpr Point kFirstRow{70, 256};
constexpr double kRowPitch = 65;
constexpr double kStripeStretch = 1.3;
constexpr Rect kTextBox{50, 10, 400, 37};
constexpr double kArmSeconds = 0.5;

std::vector<std::string> playerLines() {
    const auto& role = GameConfig::instance().role;
    const auto& level = role.expData;
    const auto line = [](std::string_view textId, const Value& value) {
        return Language::labelled(textId, value.toText());
    };
    return {
        line("pl_name", role.name),
        line("pl_lv", level.lv),
        line("pl_exp", fmt::format("{}/{}", level.expCur, level.expLv)),
        line("pl_heroLvMax", level.lv),
        line("pl_equipLvMax", level.lv),
        "",
        line("pl_pvpLv", DataHelper::getRoleDan(role.pvpScore.ct)["name"]),
    };
}
}

void PlayInfoPop::init() {
    const auto board = addImage("tip_bg", kDesignCenter, {.centered = true});
    board->setScaleY(kBoardStretch);

    for (int index = 0; const auto& line : playerLines()) {
        const auto row = addSprite(kFirstRow + Point{0, index * kRowPitch});
        if (index++ % 2 == 0) row->addImage("tip_stripes")->setScaleY(kStripeStretch);
        row->addText(line, kTextBox, {.size = 27, .hAlign = HAlign::Left, .stroke = true});
    }
    delayCall(kArmSeconds, [this] { addHitArea("closePlayerInfo", kDesignArea, [this] { remove(); }); });
}

}
