#include "screens/result/ResultBoards.h"

#include <fmt/core.h>

#include "config/GameData.h"
#include "model/ColorData.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "model/hero/HeroModel.h"
#include "model/item/EquipModel.h"
#include "model/item/ItemModel.h"
#include "screens/common/RowIcons.h"
#include "support/Numbers.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr double kBoardTop = 400;
constexpr Rect kTitle{120, 412, 400, 46};
constexpr TextStyle kTitleStyle{.size = 32, .color = ColorData::BEIGE, .stroke = true};
constexpr TextStyle kLabelStyle{.size = 24, .color = ColorData::KHAKI, .stroke = true};
constexpr TextStyle kAmountStyle{.size = 26, .stroke = true};

constexpr Size kCellSize{100, 100};
constexpr Point kFirstCell{120, 580};
constexpr int kCellsInARow = 5;
constexpr std::size_t kMostCells = 9;

enum class AwardKind { Item, Fragment, Equipment, Hero };

AwardKind kindOf(const ItemAmount& award) {
    const auto table = GameData::tableOf(award.id);
    if (table == "item") return AwardKind::Item;
    if (table == "debris") return AwardKind::Fragment;
    return table == "equip" ? AwardKind::Equipment : AwardKind::Hero;
}

class FightResPropView : public ListRow<ItemAmount> {
public:
    using ListRow::ListRow;

private:
    Point initPos() const override { return gridPos(kCellsInARow, kFirstCell); }

    void init() override {
        const auto kind = kindOf(config);
        if (kind == AwardKind::Hero) {
            addIcon(*this, HeroModel(config.id), {});
        } else if (kind == AwardKind::Equipment) {
            addIcon(*this, EquipModel(config.id), {});
        } else {
            addIcon(*this, ItemModel(config), {});
        }
        pushImage("hero_debris_sign_text", {-48, 0}, {.scale = 0.8})->setVisible(kind == AwardKind::Fragment);
    }
};

/// Heroes come first, the last one won leading.
ItemAmounts cellsOf(const ItemAmounts& awards) {
    ItemAmounts cells;
    for (const auto& award : awards) {
        if (award.id == itemId::Experience || award.id == itemId::Gold) continue;
        cells.insert(kindOf(award) == AwardKind::Hero ? cells.begin() : cells.end(), award);
    }
    cells.resize(std::min(cells.size(), kMostCells));
    return cells;
}

/// The window with its prompt, squeezed to a share of its picture's height.
Ref<QMSprite> makeBoard(double heightShare) {
    auto board = make<QMSprite>();
    const auto window = board->addImage("tip_bg", {}, {.centered = true});
    window->setScaleY(heightShare);
    window->setPosition({kDesignCenter.x, kBoardTop + window->height() / 2});
    board->addLabel("forward", {120, kBoardTop + window->height() - 54, 400, 36},
                    {.size = 22, .color = ColorData::YELLOW});
    return board;
}

}

Ref<QMSprite> makeRewardBoard(const ItemAmounts& awards) {
    auto board = makeBoard(0.7);
    board->addImage("tip_stripes", {kDesignCenter.x, 490}, {.centered = true});
    board->addLabel("fightResult", kTitle, kTitleStyle);

    const auto addGain = [&](std::string_view label, std::string_view id, double x) {
        auto labelStyle = kLabelStyle;
        auto amountStyle = kAmountStyle;
        labelStyle.hAlign = HAlign::Right;
        amountStyle.hAlign = HAlign::Left;
        board->addLabel(label, {x - 140, 472, 134, 36}, labelStyle);
        board->addText(amountOf(awards, id), {x + 6, 472, 100, 36}, amountStyle);
    };
    addGain("experience", itemId::Experience, 240);
    addGain("icons", itemId::Gold, 450);

    board->addChild(make<Chooser<FightResPropView>>(kCellSize, cellsOf(awards)));
    return board;
}

Ref<QMSprite> makeArenaBoard(const ItemAmounts& awards) {
    const double score = GameConfig::instance().role.pvpScore.ct;
    const auto tier = DataHelper::getRoleDan(score);
    auto board = makeBoard(0.5);
    board->addText(tier["name"], kTitle, kTitleStyle);
    board->addText(
        fmt::format("({}：{}/{})", Language::getTextFromId("integral"), numberText(score), tier["maxGrade"].toText()),
        {120, 462, 400, 32}, kLabelStyle);
    board->addImage("tip_stripes", {kDesignCenter.x, 534}, {.centered = true});

    const auto addChange = [&](std::string_view label, std::string_view id, double x) {
        board->addLabel(label, {x - 100, 516, 200, 36}, kLabelStyle);
        board->addText(fmt::format("{:+}", amountOf(awards, id)), {x - 100, 566, 200, 36}, kAmountStyle);
    };
    addChange("integral", itemId::ArenaScore, 210);
    addChange("arenaIcons", itemId::ArenaCoins, 430);
    return board;
}

}
