/*
 * Shows the bag on three tabs and has fragments composed. The static list functions gather and
 * sort the models, the update methods hand them to the scroll lists, and initTab() joins the lists
 * to the tab strip. A tap on a composable fragment arrives as COMP_DEBRIS, goes out as a request
 * in compHandler(), and ends in compCallback(), which announces a new hero or brings a new piece
 * of equipment into view. Changes to items come in through update(), which rebuilds the two lists
 * that depend on them.
 */
#include "screens/bag/BagPanel.h"

#include <algorithm>

#include "model/DataHelper.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/bag/ItemInfoPop.h"
#include "screens/common/PopupHooks.h"
#include "screens/common/RowIcons.h"

namespace veyra {
namespace {

constexpr Point kWindow{15, 118};
constexpr Size kWindowSize{610, 740};
constexpr Point kFirstTab{130, 204};
constexpr Point kListOrigin{0, 241};
constexpr ListLayout kListLayout{.size = {640, 474}, .item = {640, 380}};
constexpr Point kSellButton{320, 790};

constexpr int kColumns = 5;
constexpr Point kFirstCell{128, 50};
// With this pitch the five columns stand at x = 128, 223, 318, 413 and 508.
constexpr Size kCellPitch{95, 95};
/// The item types that the props tab shows, in this order before sorting.
constexpr int kPropTypes[] = {0, 1, 5, 6};

// Uses the same numbers as initPos() of the cells, so that the slot frames and the icons line up.
// A change to one has to reach the other.
constexpr SlotGrid kGrid{kColumns, kFirstCell, kCellPitch};

// Replaces the rows of a list, and does nothing while the list has not been made. Only the grid of
// single things gets slot frames; a fragment row is a whole section and lays itself out.
template <class Row>
void fill(const Ref<ScrollList<Row>>& list, typename ScrollList<Row>::Configs configs) {
    if (!list) return;
    // Taken before the move below, which leaves nothing to count in `configs`.
    const auto count = configs.size();
    list->setConfigs(std::move(configs));
    if constexpr (std::is_same_v<Row, RoleBagEquipView>)
        frameSlots(list->chooser(), kGrid, count, kListLayout.size.height);
}

}

Point RoleBagEquipView::initPos() const {
    return gridPos(kColumns, kFirstCell, kCellPitch);
}

// The tap handlers capture the model's Ref and not the row, so they do not depend on the row's
// config. A cell with neither piece nor item still pushes as many layers as an icon has, which
// keeps the layers of later cells in step.
void RoleBagEquipView::init() {
    if (config.piece) {
        const auto piece = config.piece;
        addIcon(*this, *piece, {}, {.tfVisible = false, .onTap = [piece] { equipPopupAsked().emit(piece->globalId); }});
    } else if (config.item) {
        const auto item = config.item;
        addIcon(*this, *item, {}, {.onTap = [item] { make<ItemInfoPop>(*item)->show(); }});
    } else {
        pushEmptyLayers(kIconLayers);
    }
}

std::vector<BagThing> BagPanel::equipList() {
    std::vector<BagThing> things;
    for (auto& piece : DataHelper::getEquipList({.clearEquiped = true})) things.push_back({.piece = std::move(piece)});
    return things;
}

std::vector<BagThing> BagPanel::itemList() {
    std::vector<Ref<ItemModel>> items;
    for (const int type : kPropTypes)
        std::ranges::copy(DataHelper::getItemListByType(type, true), back_inserter(items));
    // The sort is stable, so things that sortFun ranks as equal stay in the order of kPropTypes.
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) { return ItemData::sortFun(*a, *b); });
    std::vector<BagThing> things;
    for (auto& item : items) things.push_back({.item = std::move(item)});
    return things;
}

std::vector<DebrisSection> BagPanel::debrisList() {
    std::vector<DebrisSection> sections;
    // The order here decides the row indexes: hero fragments become row 0 and equipment fragments
    // row 1. BagDebrisView starts its pulse on row 0 and resets the shared offset on row 1, so
    // both sections are pushed even when one has no items.
    for (const int kind : {BagDebrisView::DEBRIS_HERO, BagDebrisView::DEBRIS_EQUIP}) {
        auto items = DataHelper::getItemListByType(kind, true);
        // Those that can be composed first, then those still short, then those of heroes already owned.
        std::ranges::stable_sort(items, [](const auto& a, const auto& b) {
            if (a->debrisSortType != b->debrisSortType) return a->debrisSortType > b->debrisSortType;
            return ItemData::sortFun(*a, *b);
        });
        sections.push_back({kind, std::move(items)});
    }
    return sections;
}

void BagPanel::init() {
    content_ = addSprite();
    const auto window = content_->addImage("bag_bg", kWindow);
    window->setWidth(kWindowSize.width);
    window->setHeight(kWindowSize.height);
    addBagHeading(*content_, kWindow.y, [this] { onBack(); });
    content_->addButton("btn_bag_sell", kSellButton, [this] { openSole(); }, {.caption = "shouchu"});
    initTab();
}

// The lists are made and filled first, because build() takes them as the contents of the tabs. The
// listener sits on the chooser of the fragment list, where the rows announce COMP_DEBRIS.
void BagPanel::initTab() {
    equips_ = make<ScrollList<RoleBagEquipView>>(kListLayout);
    items_ = make<ScrollList<RoleBagEquipView>>(kListLayout);
    debris_ = make<ScrollList<BagDebrisView>>(kListLayout);
    equips_->setEmptyNote("背包中没有空闲装备");
    items_->setEmptyNote("背包中没有道具");
    updateEquipList();
    updateItemList();
    updateDebrisList();
    debris_->chooser().addEventListener(BagDebrisView::COMP_DEBRIS, this, &BagPanel::compHandler);
    tabs_ = content_->addChild(make<BagTabs>());
    tabs_->build(titleList, kFirstTab, {equips_, items_, debris_},
                 {kListOrigin.x, kListOrigin.y, kListLayout.size.width, kListLayout.size.height});
}

void BagPanel::updateEquipList() {
    fill(equips_, equipList());
}

void BagPanel::updateItemList() {
    fill(items_, itemList());
}

void BagPanel::updateDebrisList() {
    fill(debris_, debrisList());
}

// Equipment is not rebuilt here; compCallback() does that when a new piece arrives.
void BagPanel::update(std::string_view section) {
    if (section != DataEvent::On_Item_Change) return;
    updateItemList();
    updateDebrisList();
}

void BagPanel::compHandler(const ComposeAsked& asked) {
    send(VeyraRpcTypes::OR_Type_Comp, {{"id", asked.id}, {"ct", asked.ct}},
         [this](const Value& result) { compCallback(result); });
}

void BagPanel::compCallback(const Value& result) {
    // Raised before the result is looked at, so the guide moves on after an empty answer too.
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    if (!result.truthy()) return;
    // The keys of the answer are the ids of what was made. Each is tried as a hero first, then as
    // equipment, and a key that is neither is passed over.
    for (const auto& made : result.members()) {
        if (const auto hero = DataHelper::getHeroById(made.key)) {
            newHeroPopupAsked().emit(hero->hid);
        } else if (const auto piece = DataHelper::getEquipById(made.key)) {
            // Marked for a moment, so that the rebuilt list puts the new piece first.
            piece->isNew = true;
            updateEquipList();
            // The title has to be one of those in titleList, since the tab is chosen by its text.
            tabs_->setIndexByTitle("bbag_equip");
            // Cleared only after the rebuild has read it; left set, it would put the piece first
            // in later rebuilds as well.
            piece->isNew = false;
        }
    }
}

// The members are tested because they stay null until initTab() has run.
void BagPanel::onRelease() {
    if (equips_) equips_->release();
    if (items_) items_->release();
    if (debris_) {
        debris_->release();
        debris_->chooser().removeEventListener(BagDebrisView::COMP_DEBRIS, this);
    }
    if (tabs_) tabs_->release();
    ActivePanel::onRelease();
}

void BagPanel::openSole() {
    openPanel(PanelRemark::BAG_SOLD_PANEL);
}

}
