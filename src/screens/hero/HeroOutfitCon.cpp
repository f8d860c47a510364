/*
 * Builds the hero's figure, equipment slots, growth buttons and book box, and runs the automatic
 * equipping. refresh takes the browser's hero and redraws figure, slots and books, while update
 * redraws the books alone; both use parts that init makes, so they must come after it and before
 * onRelease. autoEquip keeps the plan's property changes in equipPropList_ and sends the piece
 * ids, and equipCallBack shows those changes once the server agrees. The growth buttons leave
 * their parameters with PanelDispatcher before they open a screen.
 */
#include "screens/hero/HeroOutfitCon.h"

#include <any>
#include <initializer_list>

#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "model/item/AutoEquip.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/HeroNewSprite.h"
#include "screens/common/RowIcons.h"
#include "screens/hero/BookContainer.h"
#include "support/Singleton.h"
#include "ui/Controls.h"
#include "ui/guide/ButtonManager.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/primitives/ChangeFlashing.h"
#include "ui/screen/Navigation.h"
#include "ui/screen/PanelRemark.h"
#include "ui/text/QMBitmapText.h"

namespace veyra {
namespace {

/// Half the height of the gain glyphs.
constexpr double kGlyphHalf = 13;

constexpr Size kSlotSize{100, 100};
constexpr Point kSlotsAt{135, 370};
constexpr int kSlotsPerColumn = 3;
constexpr double kColumnPitch = 365;
constexpr double kRowPitch = 130;
constexpr double kRowDrop = -4;
// Indexed by slot number, so the order here must match that of the hero's equips.
constexpr std::string_view kSlotFrames[] = {"column_Helmet", "column_armor", "column_weapon", "column_mount"};
constexpr Point kLevelsAt{0, 40};
constexpr double kRedrawSeconds = 0.02;

constexpr Point kSeatAt{320, 490};
constexpr Point kAutoEquipAt{500, 500};
constexpr Point kBookBoxAt{0, 60};

constexpr double kButtonPitch = 130;
constexpr double kButtonLeft = -4;
constexpr Size kGrowButton{120, 56};
constexpr double kButtonRowY = 730;

constexpr double kPropGap = 60;
constexpr double kTipCenter = 320;
constexpr double kTipSpacing = 0.5;

// The views in a constant of this type point at static text, so the copy that a button's handler
// keeps stays valid.
struct GrowButton {
    std::string_view caption;
    Feature lock;
    std::string_view panel;
};

constexpr GrowButton kLevelUp{"shenji", Feature::HeroLevelUp, PanelRemark::HERO_UPLEVEL_PANEL};
constexpr GrowButton kEvolve{"jinhua", Feature::HeroEvolve, PanelRemark::HERO_UPRANK_PANEL};
constexpr GrowButton kTrain{"xunlian", Feature::HeroTrain, PanelRemark::HERO_UP_TRAIN_PANEL};
constexpr GrowButton kIllusion{"huanhua", Feature::HeroIllusion, PanelRemark::HERO_ILLUSION_PANEL};

// Raising needs a rarity above the present one and a fragment item to pay with; lacking either,
// the illusion button is left out.
bool canRaiseRarity(const HeroModel& hero) {
    return hero.maxRare != hero.rareData.id && !hero.debris.empty();
}

}

// The reference leads to one shared value, so callers can write through it and it outlasts the
// screens that do.
int& HeroOutfitPanel::showType() {
    struct ShowType {
        int value = 1;
    };
    return singleton<ShowType>().value;
}

// Slots fill a column downwards before starting the next. Slot 4 is in column 4 / 3 = 1 and row 4
// % 3 = 1, which gives x 365 and y 130 - 4 = 126.
Point HeroEquipView::initPos() const {
    const int slot = index();
    return {(slot / kSlotsPerColumn) * kColumnPitch, (slot % kSlotsPerColumn) * kRowPitch + kRowDrop};
}

// Frame, icon and levels each push either their picture or empty layers in its place, so the
// layers keep the same order in every cell. A new branch has to do the same. An id that finds no
// piece is drawn like an empty slot.
void HeroEquipView::init() {
    if (!config.empty()) equip_ = DataHelper::getEquipById(config);
    const auto slot = static_cast<std::size_t>(index());
    // The slots past the mount have no frame, and show only while a piece is there.
    if (slot < std::size(kSlotFrames)) {
        pushImage(kSlotFrames[slot], {}, {.isRePivot = true});
    } else {
        pushEmptyLayers();
    }
    if (equip_) {
        addIcon(*this, *equip_, {}, {.tfVisible = false});
    } else {
        pushEmptyLayers(kIconLayers);
    }
    addLevels();

    // The list draws its rows in batched layers, so the cycling labels move only if it copies them again.
    if (index() == 0) im_ = repeatCall(kRedrawSeconds, 0, [this] { dispatchRefreshEvent(); });
}

// The repeated job calls back into this cell, so it is cancelled before the row is released.
void HeroEquipView::onRelease() {
    im_.cancel();
    ListRow::onRelease();
}

// With both levels the labels take turns, with one it stands still, and with none an empty layer
// holds the place. Strengthen level 5 reads +5; enchant rank 2 with step 3 reads 2J3.
void HeroEquipView::addLevels() {
    if (!equip_) return pushEmptyLayers();
    ChangeFlashing::List labels;
    // The labels are pushed below without a point of their own, so the cell's position is added
    // here.
    const Point at = pos() + kLevelsAt;
    if (equip_->lv > 0) {
        labels.push_back(make<QMBitmapText>("+" + std::to_string(equip_->lv), at,
                                            GlyphStyle{.type = "font_green", .algin = GlyphAlign::Center}));
    }
    if (equip_->fmLv > 0) {
        labels.push_back(make<QMBitmapText>(std::to_string(equip_->fmRank) + "J" + std::to_string(equip_->fmStep), at,
                                            GlyphStyle{.type = "font_blue", .algin = GlyphAlign::Center}));
    }
    if (labels.empty()) return pushEmptyLayers();
    if (labels.size() == 1) {
        pushToLayer(labels.front());
        return;
    }
    flashQuad_ = pushToLayer(make<ChangeFlashing>(std::move(labels)));
    flashQuad_->changeProp();
}

bool HeroEquipView::endEffect(const RowTouch& /*touch*/) {
    // Whatever the slot shows answers, the bare frame too; the list offers no touch to a slot with nothing drawn.
    NewbeeManager::raise();
    HeroOutfitPanel::showType() = 4;
    if (equip_) {
        openPanelWith(PanelRemark::EQUIP_INFO_PANEL, equip_);
    } else {
        // The chooser is told the slot number under p. A slot whose piece wasn't found comes here
        // too.
        openPanelWith(PanelRemark::EQUIPMENT_CHOOSE_PANEL, Value{{"p", index()}});
    }
    return true;
}

// For another player's hero the slots take no touches and the growth and equip buttons are not
// made, so btnCon_ stays null. The figure still opens the details for either kind of hero.
void HeroOutfitCon::init() {
    setName("heroOutfit");
    const bool own = currentHero_->isPlayerOwn;
    equipChooser_ = addChild(make<Chooser<HeroEquipView>>(kSlotSize, currentHero_->equips), kSlotsAt);
    equipChooser_->setItemTouchable(own);
    if (own) initBtn();

    heroSeat_ = addChild(make<HeroNewSprite>(currentHero_), kSeatAt);
    onTap(heroSeat_, [this] { openPanelWith(PanelRemark::HERO_INFO_PANEL, currentHero_); });
    if (own) addButton("btn1_auto_equip", kAutoEquipAt, [this] { autoEquip(); })->setName("autoEquip");
    bookcon_ = addChild(make<BookContainer>(currentHero_), kBookBoxAt);
}

// The list holds its own references, so the parts live through the loop. The button row may be
// null, hence the check.
void HeroOutfitCon::onRelease() {
    for (const auto& part : std::initializer_list<Ref<DisplayObject>>{bookcon_, heroSeat_, equipChooser_, btnCon_}) {
        if (part) part->release();
    }
    bookcon_ = nullptr;
    heroSeat_ = nullptr;
    equipChooser_ = nullptr;
    btnCon_ = nullptr;
    SubDisplay::onRelease();
}

void HeroOutfitCon::initBtn() {
    btnCon_ = addSprite();
    int count = 0;
    // Adds one button to the right of the last and counts it; the count gives both the button's
    // place and, at the end, the row's width.
    const auto add = [this, &count](const GrowButton& grow, std::string_view picture, auto parameters) {
        const auto button = btnCon_->addButton(picture, {count * kButtonPitch + kButtonLeft, 0},
                                               [grow, parameters, hero = currentHero_] {
                                                   // The parameters have to be set first, because
                                                   // openPanel is given nothing but the panel's name.
                                                   parameters(hero);
                                                   openPanel(grow.panel);
                                                   NewbeeManager::raise();
                                               },
                                               {.caption = grow.caption, .needProvit = false});
        button->setName(std::string(grow.caption));
        ButtonManager::registButton(button, grow.lock, ButtonManager::kLockPicture);
        ++count;
    };
    // Levelling starts clean: six null heroes replace any earlier choice of material, and the book
    // picks are emptied. The hero to be levelled goes under UP_HERO_PANEL, not under the panel
    // that opens.
    add(kLevelUp, "btn_hero_blue", [](const Ref<HeroModel>& hero) {
        PanelDispatcher::setPanelParameters(PanelRemark::HERO_UPLEVEL_PANEL, std::vector<Ref<HeroModel>>(6));
        PanelDispatcher::setPanelParameters(PanelRemark::UP_HERO_PANEL, hero);
        // No materials picked: the entry holds nothing.
        PanelDispatcher::setPanelParameters(PanelRemark::MATTER_HERO_PANEL, std::any());
    });
    add(kEvolve, "btn_hero_blue",
        [](const Ref<HeroModel>& hero) { PanelDispatcher::setPanelParameters(PanelRemark::HERO_UPRANK_PANEL, hero); });
    add(kTrain, "btn_hero_blue", [](const Ref<HeroModel>& hero) {
        PanelDispatcher::setPanelParameters(PanelRemark::HERO_UP_TRAIN_PANEL, hero);
    });
    if (canRaiseRarity(*currentHero_)) {
        add(kIllusion, "btn_hero_purple", [](const Ref<HeroModel>& hero) {
            PanelDispatcher::setPanelParameters(PanelRemark::HERO_ILLUSION_PANEL, hero);
        });
    }
    // The row's width runs from the first button's left edge to the last one's right edge.
    const double width = (count - 1) * kButtonPitch + kGrowButton.width;
    // Three buttons are 2 * 130 + 120 = 380 wide and four are 510, so the row starts 65 further
    // left when the illusion button is there.
    btnCon_->setPosition({(kDesignSize.width - width) / 2, kButtonRowY});
}

// When the library holds no hero, the one already shown is kept and redrawn.
void HeroOutfitCon::refresh() {
    if (const auto& shown = StaticLibrary::instance().HeroPanel_Hero) currentHero_ = shown;
    showHero();
    showSlots();
    bookcon_->bookUpdata(currentHero_);
}

// The section is ignored: whichever part of the state changed, the books are drawn again.
void HeroOutfitCon::update(std::string_view /*section*/) {
    bookcon_->bookUpdata(currentHero_);
}

void HeroOutfitCon::showSlots() {
    equipChooser_->setConfigs(currentHero_->equips);
}

void HeroOutfitCon::showHero() {
    heroSeat_->addHero(currentHero_, true);
}

// The guide's step is reported before the plan is looked at, so it counts even when there is
// nothing better to put on. In that case no request is sent.
void HeroOutfitCon::autoEquip() {
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    auto plan = AutoEquipPlan::of(*currentHero_);
    // Only the changes are moved out; the plan's flag and its ids are still read below.
    equipPropList_ = std::move(plan.changes);
    if (!plan.changed) return;

    auto ids = Value::array();
    for (const auto& id : plan.equips) ids.push(id);
    send(VeyraRpcTypes::ER_Type_Add_All, {{"hid", currentHero_->globalId}, {"equips", ids}},
         [this](const Value& result) { equipCallBack(result); });
}

// A falsy answer leaves the screen alone. The slots are redrawn from the hero's equips, so the
// model must already hold the new pieces when this runs.
void HeroOutfitCon::equipCallBack(const Value& result) {
    if (!result.truthy()) return;
    showSlots();
    // The figure is drawn anew, so a new mount shows too.
    showHero();
    const auto count = equipPropList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The last change shows first.
        delayCall(static_cast<double>(count - 1 - i) * kTipSpacing,
                  [this, change = equipPropList_[i]] { showEquipProp(change); });
    }
    equipPropList_.clear();
}

void HeroOutfitCon::showEquipProp(const PropDelta& change) {
    auto line = make<QMSprite>();
    const auto name = line->addImage("green_" + std::string(propName(change.prop)));
    // A gain of 12 reads +12 and no change reads +0; a loss of 5 brings its own minus from
    // to_string, so no sign is added.
    const auto sign = change.delta >= 0 ? "+" : "";
    // Every change is written in the gains' font, a loss with its minus sign, 60 from where the name begins. Glyphs
    // stand on their point, so the number's foot goes a half glyph below the name's middle.
    line->addGlyphs(sign + std::to_string(change.delta), {kPropGap, name->height() / 2 + kGlyphHalf},
                    {.type = "font_green"});
    line->setX(kTipCenter - line->width() / 2);
    TipInfoPopup::instanse().showContent(line);
}

}
