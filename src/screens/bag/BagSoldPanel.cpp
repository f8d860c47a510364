/*
 * Lets the player pick things from two lists and sell them in one request. Each BagSoldView keeps
 * its own pick count and announces UPDATE_COST after a pick, whereupon the panel adds up the cost
 * of the rows again. The picks live only in the rows: updateCost() and onConfirm() both read them
 * through forPicked(), and rebuilding the lists in soldCallback() is what clears them.
 */
#include "screens/bag/BagSoldPanel.h"

#include "model/DataHelper.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/RowIcons.h"
#include "ui/list/BaseChooser.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr Point kWindow{15, 130};
constexpr Point kFirstTab{225, 212};
constexpr Point kListOrigin{0, 250};
constexpr ListLayout kListLayout{.size = {640, 380}, .item = {640, 380}};
constexpr Point kGoldIcon{260, 702};
constexpr Point kTotalAt{288, 712};
constexpr Point kSellButton{320, 780};
constexpr std::string_view kPickFirst = "请先选择要出售的物品";

constexpr int kColumns = 5;
constexpr Point kFirstCell{130, 50};
constexpr Size kCellPitch{95, 95};
constexpr Point kCounterOffset{0, 12};
constexpr SlotGrid kGrid{kColumns, kFirstCell, kCellPitch};

// Expects a list that has been made, so initTab() creates both lists before it fills them. The
// count is read before the move empties `things`.
void fill(const Ref<ScrollList<BagSoldView>>& list, ScrollList<BagSoldView>::Configs things) {
    const auto count = things.size();
    list->setConfigs(std::move(things));
    frameSlots(list->chooser(), kGrid, count, kListLayout.size.height);
}

// Calls `function` on the rows with at least one pick, so callers need not deal with zero counts.
// A list that does not exist yet counts as having no picks.
template <class Function>
void forPicked(const Ref<ScrollList<BagSoldView>>& list, Function function) {
    if (!list) return;
    for (const auto& row : list->chooser().rows()) {
        if (row->soldCount() > 0) function(*row);
    }
}

}

// Relies on the config holding either a piece or an item; without a piece, the item is read
// unchecked.
const std::string& BagSoldView::globalId() const {
    return config.piece ? config.piece->globalId : config.item->globalId;
}

// A price of 50 with three picks gives 150. A thing without a price adds 0 to the total, though it
// can still be picked.
double BagSoldView::cost() const {
    const auto& price = config.piece ? config.piece->sell : config.item->sell;
    return price ? price->count * soldCount_ : 0;
}

Point BagSoldView::initPos() const {
    return gridPos(kColumns, kFirstCell, kCellPitch);
}

void BagSoldView::init() {
    const auto onTap = [this] { pick(); };
    if (config.piece) {
        addIcon(*this, *config.piece, {}, {.tfVisible = false, .onTap = onTap});
    } else {
        addIcon(*this, *config.item, {}, {.onTap = onTap});
    }
    counter_ = pushGlyphs(0, kCounterOffset, {.type = "font_blue", .algin = GlyphAlign::Center});
    counter_->setName("soldCount");
    // Hidden until the first pick, so an untouched thing does not show a 0.
    counter_->setVisible(false);
    onRowTap(onTap);
}

void BagSoldView::pick() {
    // A stack is picked one at a time, up to its size; a piece of equipment only once.
    soldCount_ = config.item ? std::min(soldCount_ + 1, config.item->count) : 1;
    counter_->setText(soldCount_);
    counter_->setVisible(true);
    // The counter is changed before this, so that the refreshed list shows the new number.
    dispatchRefreshEvent();
    if (const auto chooser = parentChooser()) chooser->dispatchEvent(UPDATE_COST);
}

void BagSoldPanel::init() {
    content_ = addSprite();
    content_->addImage("sold_bg", kWindow);
    addBagHeading(
        *content_, kWindow.y, [this] { onBack(); }, HeadingOrder::BackFirst);
    content_->addImage("smallIcon_69001", kGoldIcon, {.isRePivot = true});
    tf_count = content_->addGlyphs("0", kTotalAt, {.type = "font_yellow"});
    tf_count->setName("soldTotal");
    content_->addButton("btn_bag_sell", kSellButton, [this] { onConfirm(); }, {.caption = "shouchu"});
    // The total's text has to exist by now, and the lists before updateCost(), which reads their
    // rows and writes into that text.
    initTab();
    updateCost();
}

void BagSoldPanel::initTab() {
    equips_ = make<ScrollList<BagSoldView>>(kListLayout);
    items_ = make<ScrollList<BagSoldView>>(kListLayout);
    equips_->setEmptyNote("没有可出售的装备");
    items_->setEmptyNote("没有可出售的道具");
    updateEquipList();
    updateItemList();
    tabs_ = content_->addChild(make<BagTabs>());
    tabs_->build(titleList, kFirstTab, {equips_, items_},
                 {kListOrigin.x, kListOrigin.y, kListLayout.size.width, kListLayout.size.height});
    // Both lists report to the same handler, which always sums both tabs, so picks made on the
    // hidden tab stay in the total.
    for (const auto& list : {equips_, items_}) {
        list->chooser().addEventListener(BagSoldView::UPDATE_COST, this, [this] { updateCost(); });
    }
}

void BagSoldPanel::updateEquipList() {
    std::vector<BagThing> things;
    // Leaves out worn pieces and, unlike the bag's own list, those that are not for sale.
    for (auto& piece : DataHelper::getEquipList({.clearEquiped = true, .withOutNotSold = true})) {
        things.push_back({.piece = std::move(piece)});
    }
    fill(equips_, std::move(things));
}

void BagSoldPanel::updateItemList() {
    fill(items_, BagPanel::itemList());
}

// Sums from zero each time instead of adding the last pick, so the total cannot drift from what
// the rows hold.
void BagSoldPanel::updateCost() {
    double total = 0;
    for (const auto& list : {equips_, items_}) {
        forPicked(list, [&](const BagSoldView& row) { total += row.cost(); });
    }
    tf_count->setText(total);
}

void BagSoldPanel::onConfirm() {
    // Maps each picked thing's globalId to its number of picks, with both tabs in one object.
    Value sale = Value::object();
    for (const auto& list : {equips_, items_}) {
        forPicked(list, [&](const BagSoldView& row) { sale.set(row.globalId(), row.soldCount()); });
    }
    // With no picks the player gets a prompt and nothing is sent.
    if (sale.size() == 0) return showPrompt(kPickFirst);
    send(VeyraRpcTypes::OR_Type_Sold, {{"sell", sale}}, [this](const Value&) { soldCallback(); });
}

void BagSoldPanel::soldCallback() {
    // Refused or not, the lists show what the player now holds, without picks.
    updateEquipList();
    updateItemList();
    // Rebuilding the rows announces no UPDATE_COST, so the total has to be brought back by hand.
    updateCost();
}

void BagSoldPanel::onRelease() {
    if (tabs_) tabs_->release();
    for (const auto& list : {equips_, items_}) {
        if (!list) continue;
        // The listener was added with this panel as its owner, so it is taken off both choosers
        // before the lists are released.
        list->chooser().removeEventListener(BagSoldView::UPDATE_COST, this);
    }
    for (const auto& list : {equips_, items_}) {
        if (list) list->release();
    }
    ActivePanel::onRelease();
}

}
