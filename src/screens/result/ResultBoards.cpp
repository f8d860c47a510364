/*
 * Turns a fight's awards into the two boards of the result screen. awardCells() makes the cell
 * models and leaves out experience and gold; pveBoard() takes those cells together with the raw
 * awards, from which it reads the two amounts. pvpBoard() shows the player's score from GameConfig
 * and takes only the changes from the awards. Both boards start with makeBoard() and end with
 * addPrompt(), which measures the window that makeBoard() laid.
 */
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
constexpr TextStyle kAmountStyle{.size = 26, .hAlign = HAlign::Left, .stroke = true};

constexpr Size kCellSize{100, 100};
constexpr double kFirstRowY = 578;
constexpr int kCellsInARow = 5;
/// The cells that the board's two rows show; the rest stand further along the first row, beyond the screen's edge.
constexpr int kShownCells = 9;

enum class AwardKind { Item, Fragment, Equipment, Hero };

// The id's table decides the kind. Hero is the fallback, so an id from a table other than the
// three named here counts as a hero.
AwardKind kindOf(const ItemAmount& award) {
    const auto table = GameData::tableOf(award.id);
    if (table == "item") return AwardKind::Item;
    if (table == "debris") return AwardKind::Fragment;
    return table == "equip" ? AwardKind::Equipment : AwardKind::Hero;
}

class FightResPropView : public ListRow<AwardModel> {
public:
    FightResPropView(const RowSlot& slot, AwardModel entry, Point firstCell)
        : ListRow(slot, std::move(entry)), firstCell_(firstCell) {}

private:
    // Indexes 0 to 8 go into the grid, five to a row. Index 9 is placed 900 units to the right of
    // the first cell, index 10 at 1000.
    Point initPos() const override {
        if (index() < kShownCells) return gridPos(kCellsInARow, firstCell_);
        return firstCell_ + Point{index() * kCellSize.width, 0};
    }

    void init() override {
        std::visit([this](const auto& model) { addIcon(*this, model, {}); }, config);
        // Only a fragment carries the mark.
        const auto* item = std::get_if<ItemModel>(&config);
        // Items and fragments share ItemModel, so only the table of the id tells them apart. The
        // mark is made for every cell and hidden on the others.
        const bool fragment = item && GameData::tableOf(item->id) == "debris";
        pushImage("hero_debris_sign_text", {-48, 10}, {.scale = 0.8})->setVisible(fragment);
    }

    Point firstCell_;
};

/// The window, squeezed to a share of its picture's height.
Ref<QMSprite> makeBoard(double heightShare) {
    // The scale is set before the height is read, because the window is placed by its centre: a
    // squeezed height of 300 puts the centre at 400 + 150 = 550 and leaves the top edge at 400.
    auto board = make<QMSprite>();
    const auto window = board->addImage("tip_bg", {}, {.isRePivot = true});
    window->setScaleY(heightShare);
    window->setPosition({kDesignCenter.x, kBoardTop + window->height() / 2});
    return board;
}

/// The prompt at the window's foot, laid last.
Ref<QMSprite> addPrompt(Ref<QMSprite> board) {
    // Needs a board from makeBoard(), as it looks the window up by name. With a window 300 high
    // the prompt starts at 400 + 300 - 54 = 646.
    const double foot = board->getChildByName("tip_bg")->height();
    board->addLabel("forward", {120, kBoardTop + foot - 54, 400, 36}, {.size = 22, .color = ColorData::YELLOW});
    return board;
}

}

AwardModels awardCells(const ItemAmounts& awards) {
    // Heroes are inserted at the front, the others appended: item A, hero B, item C, hero D become
    // D, B, A, C. Only ItemModel gets the whole award with its count; heroes and equipment are
    // made from the id alone.
    AwardModels cells;
    for (const auto& award : awards) {
        if (award.id == itemId::Experience || award.id == itemId::Gold) continue;
        switch (kindOf(award)) {
            case AwardKind::Hero: cells.insert(cells.begin(), HeroModel(award.id)); break;
            case AwardKind::Equipment: cells.emplace_back(EquipModel(award.id)); break;
            case AwardKind::Item:
            case AwardKind::Fragment: cells.emplace_back(ItemModel(award)); break;
        }
    }
    return cells;
}

Ref<QMSprite> pveBoard(const ItemAmounts& awards, const AwardModels& cells) {
    const int columns = std::min(static_cast<int>(cells.size()), kCellsInARow);
    auto board = makeBoard(0.7);
    board->addImage("tip_stripes", {kDesignCenter.x, 490}, {.isRePivot = true})->setTouchable(false);
    board->addLabel("fightResult", kTitle, kTitleStyle);

    // Each label is followed by its amount.
    const auto addGain = [&](std::string_view label, std::string_view id, double x) {
        // With x = 222 the label's box ends at 216, its text set to the right, and the amount
        // starts at 226, so the pair reads as one line.
        auto labelStyle = kLabelStyle;
        labelStyle.hAlign = HAlign::Right;
        board->addLabel(label, {x - 140, 472, 134, 36}, labelStyle);
        board->addText(std::to_string(amountOf(awards, id)), {x + 4, 472, 100, 36}, kAmountStyle);
    };
    addGain("experience", itemId::Experience, 222);
    addGain("icons", itemId::Gold, 440);

    // Centres the first row: three cells start 100 left of the centre, five or more start 200
    // left. A second row begins under the same first cell. With no cells the point is unused.
    const Point firstCell{kDesignCenter.x - kCellSize.width * (columns - 1) / 2, kFirstRowY};
    board->addChild(make<Chooser<FightResPropView>>(kCellSize, cells, firstCell));
    return addPrompt(std::move(board));
}

Ref<QMSprite> pvpBoard(const ItemAmounts& awards) {
    // The score is the one the role holds now; the awards supply just the changes below.
    const double score = GameConfig::instance().role.pvpScore.ct;
    const auto tier = DataHelper::getRoleDan(score);
    auto board = makeBoard(0.5);
    board->addText(tier["name"], kTitle, kTitleStyle);
    // The board's own full-width colon, whatever the text table gives the punctuation.
    board->addText(
        fmt::format("({}：{}/{})", Language::getTextFromId("integral"), numberText(score), tier["maxGrade"].toText()),
        {120, 462, 400, 32}, kLabelStyle);
    board->addImage("tip_stripes", {kDesignCenter.x, 534}, {.isRePivot = true});

    // Each label has its change under it.
    const auto addChange = [&](std::string_view label, std::string_view id, double x) {
        board->addLabel(label, {x - 100, 516, 200, 36}, kLabelStyle);
        auto changeStyle = kAmountStyle;
        changeStyle.hAlign = HAlign::Center;
        // The sign is always written: 12 shows as +12, -8 as -8 and 0 as +0.
        board->addText(fmt::format("{:+}", amountOf(awards, id)), {x - 100, 568, 200, 36}, changeStyle);
    };
    addChange("integral", itemId::ArenaScore, 210);
    addChange("arenaIcons", itemId::ArenaCoins, 430);
    return addPrompt(std::move(board));
}

}
