/*
 * Fills the arena store's three tabs from the shop, seasonShop and seasonAwd tables and sends
 * purchases to the server. init builds the tabs and a page for each, and selectTab shows one page
 * and fills its list again from the tables. A tap on a goods row reaches showGoods through the
 * list's click, and the popup opened there sends the purchase. The lists draw their rows layer by
 * layer, so the rows of one list must open the same layers in the same order, with empty ones
 * where a row has nothing to show.
 */
#include "screens/arena/ArenaStorePanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/hero/HeroModel.h"
#include "model/item/EquipModel.h"
#include "model/item/ItemModel.h"
#include "platform/Time.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/arena/ArenaFrame.h"
#include "screens/bag/ItemInfoPop.h"
#include "screens/common/RowIcons.h"
#include "support/Log.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr int kArenaShopType = 3;
constexpr int kHeroFamily = 4;
constexpr int kEquipFamily = 7;
constexpr std::uint32_t kRed = 0xFF5A4A;
constexpr std::uint32_t kPaleGold = 0xFFE2A0;
constexpr double kSmallScale = 0.8;

using arenaFrame::kBackAt;
using arenaFrame::kFrameAt;
constexpr Point kTabsAt[] = {{206, 168}, {362, 168}, {518, 168}};
constexpr Point kListAt{0, 200};
constexpr ListLayout kShopLayout{.size = {640, 545}, .item = {640, 120}};
constexpr ListLayout kRankLayout{.size = {640, 487}, .item = {640, 160}};
constexpr Point kDateAt{320, 714};
constexpr Rect kDateBox{100, 694, 440, 40};

// A cell of the arena shop.
constexpr double kColumnWidth = 280;
constexpr double kCellHeight = 140;
constexpr Point kCellOrigin{45, 6};
constexpr Point kCellIcon{66, 64};
constexpr Rect kCellName{124, 16, 136, 56};
constexpr Point kCellCurrency{146, 98};
constexpr Point kCellCost{170, 110};

// A row of the season shop.
constexpr Point kSeasonBg{20, 4};
constexpr Point kSeasonIcon{86, 60};
constexpr Rect kSeasonName{146, 10, 260, 32};
constexpr Rect kSeasonInfo{146, 44, 280, 30};
constexpr Rect kSeasonTier{146, 78, 280, 30};
constexpr Point kSeasonCurrency{470, 60};
constexpr Point kSeasonCost{494, 72};
constexpr Rect kSeasonNeed{430, 30, 186, 60};

// A row of the ranking rewards.
constexpr Point kRankBg{20, 4};
constexpr Point kRankTitle{320, 30};
constexpr Rect kRankName{40, 10, 560, 40};
constexpr double kRewardLeft = 90;
constexpr double kRewardStep = 90;
constexpr double kRewardMiddle = 104;
constexpr double kRewardScale = 0.8;
/// Every row keeps as many reward places as the longest row of the table needs, so that the list, which draws the
/// rows layer by layer, draws every reward of every row.
std::size_t rewardPlaces() {
    std::size_t places = 0;
    for (const auto& row : GameData::getItems("seasonAwd")) places = std::max(places, row["awd"].items().size());
    return places;
}

ItemModel goodsOf(const Value& row) {
    return ItemModel(row["item"].toText(), row["count"].toInt());
}

/// Rows whose goods cannot be shown are left out.
bool hasGoods(const Value& row, std::string_view table) {
    if (row["item"].toText().empty()) {
        logWarning("a row of {} names no goods: {}", table, row["id"].toText());
        return false;
    }
    return true;
}

// Opens two layers, the currency's picture and then the figures of the cost. A row that shows no
// price has to put two empty layers in their place.
void pushPrice(BaseView& row, const Value& config, Point icon, Point cost) {
    row.pushImage("smallIcon_" + config["currency"].toText(), icon, {.isRePivot = true, .scale = kSmallScale});
    row.pushGlyphs(config["cost"].toInt(), cost, {.type = "font_violet", .size = kSmallScale});
}

}

// Fills the grid left to right, then down. Index 3 is in column 1 of row 1, so it lies at 45 + 280
// = 325 across and 6 + 140 = 146 down.
Point ArenaStoreNormalView::initPos() const {
    return {kCellOrigin.x + (index() % 2) * kColumnWidth, kCellOrigin.y + (index() / 2) * kCellHeight};
}

void ArenaStoreNormalView::init() {
    pushImage("arena_store_bg");
    const auto goods = goodsOf(config);
    addIcon(*this, goods, kCellIcon);
    pushText(config["name"], kCellName, {.size = 22, .color = goods.rareColor(), .hAlign = HAlign::Left});
    pushPrice(*this, config, kCellCurrency, kCellCost);
    // The tap leaves the row as a click of its list, where ArenaStorePanel listens and opens the
    // goods.
    onRowTap([this] { dispatchClickEvent(); });
}

// Stops at the first needed item for which the player's entry is empty. The loop doesn't run for a
// row without needs, which therefore passes.
bool ArenaStoreSeasonView::needsMet(const Value& row) {
    for (const auto& item : row["need"].items()) {
        if (DataHelper::getItemById(item.toText()).empty()) return false;
    }
    return true;
}

void ArenaStoreSeasonView::init() {
    pushImage("arena_store_season_view_bg", kSeasonBg);
    const auto goods = goodsOf(config);
    addIcon(*this, goods, kSeasonIcon);
    pushText(config["name"], kSeasonName, {.size = 24, .color = goods.rareColor(), .hAlign = HAlign::Left});
    pushText(config["info"], kSeasonInfo, {.size = 18, .color = kPaleGold, .hAlign = HAlign::Left});
    // Every row opens the same layers: the price and the tier, or in their place what is missing.
    if (needsMet(config)) {
        pushPrice(*this, config, kSeasonCurrency, kSeasonCost);
        const auto tier = GameData::getItemConfig(config["dan"]);
        pushText(Language::getTextFromId("duanweixuqiu") + tier["name"].toText(), kSeasonTier,
                 {.size = 20, .hAlign = HAlign::Left});
        // Stands for the needinfo text of the other branch. Both branches come to four layers:
        // here price picture, cost, tier and an empty one; there two empty ones and two texts.
        pushEmptyLayers();
    } else {
        pushEmptyLayers(2);
        pushText(Language::getTextFromId("xuqiu"), kSeasonTier, {.size = 20, .color = kRed, .hAlign = HAlign::Left});
        pushText(config["needinfo"], kSeasonNeed, {.size = 18, .color = kRed});
    }
    onRowTap([this] { dispatchClickEvent(); });
}

void arenaStoreRankView::init() {
    pushImage("arena_store_rank_view_bg", kRankBg);
    // The heading takes two layers, a picture and then a text. A row with a title fills the first
    // and one without fills the second, so the rewards start at the same layer in both.
    if (const auto title = config["title"].toText(); !title.empty()) {
        pushImage(title, kRankTitle, {.isRePivot = true});
        pushEmptyLayers();
    } else {
        pushEmptyLayers();
        pushText(config["name"], kRankName, {.size = 28, .color = kPaleGold});
    }
    const auto rewards = config["awd"].items();
    // The row's own count is weighed in as well, so a row longer than any in the table would still
    // have all its rewards gone through.
    const auto places = std::max(rewardPlaces(), rewards.size());
    double left = kRewardLeft;
    for (std::size_t index = 0; index < places; ++index) {
        // A place past the end, or an entry that isn't an array, takes up an icon's layers but
        // leaves the left edge where it was. The rewards after a skipped entry therefore close up:
        // the first one drawn is at 90 and the next at 180, whatever lies between them.
        if (index >= rewards.size() || !rewards[index].isArray()) {
            pushEmptyLayers(kIconLayers);
            continue;
        }
        const auto& pair = rewards[index];
        const auto id = pair[0].toText();
        const Point at{left, kRewardMiddle};
        left += kRewardStep;
        // The whole-number division drops the last four digits of the id: 40012 gives 4 and is
        // drawn as a hero, 70003 gives 7 and is drawn as equipment. Any other family is an item,
        // and only there is the second value of the pair read, as its count.
        const int family = pair[0].toInt() / 10000;
        if (family == kHeroFamily) {
            addIcon(*this, HeroModel(id), at, {.scale = kRewardScale});
        } else if (family == kEquipFamily) {
            addIcon(*this, EquipModel(id), at, {.scale = kRewardScale});
        } else {
            addIcon(*this, ItemModel(id, pair[1].toInt()), at, {.scale = kRewardScale});
        }
    }
}

// In March the month is 2, and (2 + 1) % 12 + 1 gives 4; in December it is 11, and the same sum
// gives 1.
std::string ArenaStorePanel::seasonEndLine(double epochMs) {
    // Months count from 0, so the next one's number is two on, and after December comes 1.
    const int nextMonth = (LocalDate::at(epochMs).month + 1) % 12 + 1;
    return Language::getTextFromId("赛季结束时间 ") + std::to_string(nextMonth) + Language::getTextFromId("月1日 0点");
}

std::vector<Value> ArenaStorePanel::seasonCatalogue() {
    std::vector<Value> rows;
    for (const auto& row : GameData::getItems("seasonShop")) {
        if (!hasGoods(row, "seasonShop")) continue;
        const auto item = row["item"].toText();
        // The family is tested first, so equipment is looked up only for ids such as 70003, and
        // goods of other families stay on offer whatever the player owns.
        if (row["item"].toInt() / 10000 == kEquipFamily && DataHelper::getEquipByShortId(item)) continue;
        rows.push_back(row);
    }
    return rows;
}

void ArenaStorePanel::init() {
    addImage("arena_info_bg", kFrameAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true});

    // The tabs lie over the frame, each tab's page below them.
    const arenaFrame::TabPictures pictures[] = {{"tab1_arena_normal_store", "tab2_arena_normal_store"},
                                                {"tab1_arena_season_store", "tab2_arena_season_store"},
                                                {"tab1_arena_ranking_store", "tab2_arena_ranking_store"}};
    // The pages don't exist yet, so each tab starts with a null container. All three are set
    // further down, and that must happen before selectTab, which uses the container of every tab
    // and not just the chosen one.
    for (std::size_t index = 0; index < std::size(pictures); ++index) {
        tabs_.push_back(
            {pictures[index],
             arenaFrame::addTab(*this, pictures[index], kTabsAt[index], [this, index] { selectTab(index); }), nullptr});
    }

    const auto normal = addSprite();
    normal_ = normal->addChild(make<ScrollList<ArenaStoreNormalView>>(kShopLayout), kListAt);
    normal_->onClick(this, [this](const Value& row) { showGoods(row, false); });

    const auto season = addSprite();
    season_ = season->addChild(make<ScrollList<ArenaStoreSeasonView>>(kShopLayout), kListAt);
    season_->onClick(this, [this](const Value& row) { showGoods(row, true); });

    const auto rewards = addSprite();
    rankAwd_ = rewards->addChild(make<ScrollList<arenaStoreRankView>>(kRankLayout), kListAt);
    rewards->addImage("arena_store_rank_date_bg", kDateAt, {.isRePivot = true});
    // The line is made once, from the clock at the time the panel is built; changing tabs doesn't
    // renew it.
    rewards->addText(seasonEndLine(wallClockMs()), kDateBox, {.size = 24, .color = kPaleGold});

    tabs_[0].container = normal;
    tabs_[1].container = season;
    tabs_[2].container = rewards;
    selectTab(0);
}

void ArenaStorePanel::selectTab(std::size_t index) {
    for (std::size_t each = 0; each < tabs_.size(); ++each) {
        const auto& tab = tabs_[each];
        arenaFrame::showTab(*tab.picture, tab.pictures, each == index);
        tab.container->setVisible(each == index);
    }
    // The rows are read anew at each opening of a tab, so the season page then leaves out
    // equipment that the player has come to own.
    index == 0 ? updateNormal() : index == 1 ? updateSeason() : updateRankAwd();
}

void ArenaStorePanel::updateNormal() {
    std::vector<Value> rows;
    for (const auto& row : GameData::getItems("shop")) {
        // The type is tested before the goods, so a warning is logged only for rows of this shop
        // and not for the other types in the table.
        if (row["type"].toInt() == kArenaShopType && hasGoods(row, "shop")) rows.push_back(row);
    }
    normal_->setConfigs(std::move(rows));
}

void ArenaStorePanel::updateSeason() {
    season_->setConfigs(seasonCatalogue());
}

void ArenaStorePanel::updateRankAwd() {
    std::vector<Value> rows;
    for (const auto& row : GameData::getItems("seasonAwd")) rows.push_back(row);
    rankAwd_->setConfigs(std::move(rows));
}

// The server decides: neither the price nor the tier nor the needs are checked here.
void ArenaStorePanel::showGoods(const Value& row, bool season) {
    // The row is captured by value, because the popup's button runs after this call has returned
    // and the reference may no longer hold.
    const auto buy = [this, row, season] {
        send(VeyraRpcTypes::SR_Type_BuyItem, {{"cid", row["id"]}}, [this, season](const Value& reply) {
            // A refused purchase changes nothing here: no prompt appears and the list stays as it
            // is.
            if (!reply.truthy()) return;
            showPrompt("purchased");
            // The same rows, with their needs looked at again.
            if (season) season_->setConfigs(season_->configs());
        });
    };
    make<ItemInfoPop>(goodsOf(row), ItemInfoPop::Buttons{{std::string(ItemInfoPop::BUY), buy}})->show();
}

}
