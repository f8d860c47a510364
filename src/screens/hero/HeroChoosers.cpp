#include "screens/hero/HeroChoosers.h"

#include <algorithm>
#include <utility>

#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "protocol/DataEvent.h"
#include "screens/common/HeroListSprite.h"
#include "screens/common/RowIcons.h"
#include "screens/common/ViewDataHelper.h"
#include "screens/hub/RoleInfoSprite.h"
#include "support/Log.h"
#include "ui/Lists.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

constexpr Point kBoardAt{320, 500};
constexpr Point kFrameAt{320, 500};
constexpr Point kBoardTitleAt{320, 262};
// The close button sits inside the board's top right corner.
constexpr Point kCloseAt{533, 213};
constexpr Point kListAt{40, 300};
/// The scroller reaches past the board's right edge; the rows keep to the board.
constexpr ListLayout kHeroList{.size = {680, 450}, .item = {560, 110}};

constexpr Point kMatterStripAt{53, 188};
constexpr Point kMatterBackAt{590, 150};
// Inside the board's top right corner, clear of the hero strip, which comes after it.
constexpr Point kMatterCloseAt{533, 292};
constexpr std::uint32_t kMatterCostColour = 0xFFE2A0;
constexpr Point kMatterWindowAt{320, 560};
constexpr Rect kMatterTitle{220, 300, 200, 40};
constexpr Point kGridAt{45, 350};
constexpr ListLayout kGrid{.size = {680, 400}, .item = {95, 95}};
constexpr int kGridColumns = 5;
constexpr Point kConfirmAt{470, 800};
constexpr Point kCostCaptionAt{110, 800};
constexpr Rect kCostText{180, 784, 160, 32};
constexpr int kGoldPerExperienceAndLevel = 10;

}

/// One hero of a chooser: its stars, power, icon with level and name, its tick, and a badge if it stands in a team, in
/// the order of the chooser it serves.
class HeroChooseView : public ListRow<HeroChoice> {
public:
    using ListRow::ListRow;

protected:
    /// What a tap on the hero's icon does; without one, the icon answers as the rest of the row.
    virtual std::function<void()> iconTap() const = 0;

private:
    Point initPos() const override { return {0, kHeroList.item.height * index()}; }

    void init() override {
        pushImage("newSmallBg", {20, 5});
        if (starsFirst()) {
            // The training chooser's order: stars, icon and name, power, the tick, then the team badge.
            pushStars();
            pushIcon();
            pushName();
            pushPower();
            pushTick();
            pushBadge();
        } else {
            // The level-up chooser's order: stars, power, icon and name, the team badge, then the tick.
            pushStars();
            pushPower();
            pushIcon();
            pushName();
            pushBadge();
            pushTick();
        }
    }

    /// A touch that ends on the hero's icon does what the icon does, if it does anything of its own; anywhere else on
    /// the row it is the row's tap.
    bool endEffect(const RowTouch& touch) override {
        if (const auto onIcon = iconTap(); onIcon && icon_ && touch.touchableHit == icon_.get()) {
            onIcon();
        } else {
            dispatchClickEvent();
        }
        return true;
    }

    /// Whether the row puts its icon straight after the stars, before the power.
    virtual bool starsFirst() const { return false; }

    void pushStars() { pushToLayer(ViewDataHelper::getStars(config.hero->starData.star, false), {140, 64}); }
    void pushIcon() {
        icon_ = addIcon(*this, *config.hero, {82, 55}, {.scale = 0.9});
        if (icon_) icon_->setName("chooseHero_" + config.hero->globalId);
    }
    void pushName() {
        const auto& hero = *config.hero;
        pushText(hero.name, {140, 14, 220, 32}, {.size = 26, .color = hero.rareData.color, .hAlign = HAlign::Left});
    }
    void pushPower() {
        pushImage("heroPower", {300, 40});
        // The glyphs of this set carry wide margins; the hero list draws them as closely.
        pushGlyphs(config.hero->power, {384, 66}, {.type = "roleBag_white", .spacingX = 6});
    }
    void pushTick() {
        pushImage("heorSelectBox", {512, 55}, {.isRePivot = true});
        pushImage("heorSelect", {512, 55}, {.isRePivot = true})->setVisible(config.selected);
    }
    /// Above the power, clear of the face and inside the row.
    void pushBadge() { pushImage("img_onForm", {392, 6})->setVisible(config.hero->onForm); }

    Ref<DisplayObject> icon_;
};

/// A hero that the level-up screen may feed. Its icon opens the hero's own screen.
class UpheroView : public HeroChooseView {
public:
    using HeroChooseView::HeroChooseView;

private:
    std::function<void()> iconTap() const override {
        return [hero = config.hero] {
            StaticLibrary::instance().HeroPanel_Hero = hero;
            PanelDispatcher::setPanelParameters(PanelRemark::UP_HERO_PANEL, hero);
            openPanel(PanelRemark::HERO_PANEL);
        };
    }
};

/// A hero that may be trained. The whole row, icon and all, opens its training.
class ChooseTrainHeroView : public HeroChooseView {
public:
    using HeroChooseView::HeroChooseView;

private:
    std::function<void()> iconTap() const override { return {}; }
    bool starsFirst() const override { return true; }
};

struct BookPick : Event {
    Ref<ItemModel> book;
};

/// One stack of books in the material grid, with how many of it are picked.
class MatterHeroView : public ListRow<Ref<ItemModel>> {
public:
    static constexpr EventType<BookPick> ADD_COST{"ADD_COST"};

    MatterHeroView(const RowSlot& slot, Ref<ItemModel> stack, const MatterHeroPanel* panel)
        : ListRow(slot, std::move(stack)), panel_(panel) {}

private:
    Point initPos() const override {
        return {kGrid.item.width * (index() % kGridColumns) + kGrid.item.width / 2,
                kGrid.item.height * (index() / kGridColumns) + kGrid.item.height / 2};
    }

    void init() override {
        icon_ = addIcon(*this, *config, {}, {.scale = 0.9});
        if (icon_) icon_->setName("matter_" + config->id);
        // The grid is drawn anew after every pick, so a cell takes up its count from the picks.
        count_ = panel_->pickedOf(*config);
        if (count_ == 0) return pushEmptyLayers();
        pushGlyphs("x" + std::to_string(count_), {4, -22}, {.type = "buleAdd", .size = 0.5});
    }

    /// Only a touch that ends on the stack's icon picks a book.
    bool endEffect(const RowTouch& touch) override {
        if (icon_ && touch.touchableHit == icon_.get()) addCount();
        return true;
    }

    void addCount() {
        if (panel_->picks().size() >= MatterHeroPanel::kMostPicks || count_ >= config->count) return;
        ++count_;
        if (const auto chooser = parentChooser()) chooser->dispatchEvent(ADD_COST, {.book = config});
    }

    const MatterHeroPanel* panel_;
    Ref<DisplayObject> icon_;
    /// How many books of this stack are picked.
    int count_ = 0;
};

template <class Row>
HeroBoardPanel<Row>::HeroBoardPanel() : ActivePanel({._blackQuad = true}) {}

template <class Row>
void HeroBoardPanel<Row>::init() {
    board_ = addSprite();
    list_ = board_->addChild(make<ScrollList<Row>>(kHeroList, choices()), kListAt);
    list_->setName("heroChoices");
    list_->onClick(this, [this](HeroChoice& choice, const ChooserEvent& event) { onRowTap(choice, event.index); });
    // The list lies on the wood, which goes in under it, and under the frame's rim, which lets its touches through.
    auto wood = QMutils::getIMG("panelInfo_woodbg", {.isRePivot = true});
    wood->setPosition(kBoardAt);
    board_->addChildAt(wood, 0);
    board_->addImage("panelInfo_newRockbox", kFrameAt, {.isRePivot = true})->setTouchable(false);
    board_->addImage("tf_heroShow", kBoardTitleAt, {.isRePivot = true});
    dressWorld();
    board_->addBackBtn(kCloseAt, [this] { onBack(); });
}

template <class Row>
void HeroBoardPanel<Row>::slide() {
    slidesSideways() ? addToRight(board_, Transition::EaseInOutBack) : addToTop(board_, Transition::EaseInOutBack);
}

template class HeroBoardPanel<UpheroView>;
template class HeroBoardPanel<ChooseTrainHeroView>;

std::vector<HeroChoice> UpHeroPanel::choices() const {
    auto& library = StaticLibrary::instance();
    library.UpHeroPanel_CenterHeroData =
        PanelDispatcher::getPanelParameters<Ref<HeroModel>>(PanelRemark::UP_HERO_PANEL);
    const auto picked = PanelDispatcher::getPanelParameters<MatterPicks>(PanelRemark::MATTER_HERO_PANEL);
    const auto& centre = library.UpHeroPanel_CenterHeroData;

    std::vector<HeroChoice> rows;
    for (const auto& hero : DataHelper::getHeroList()) {
        const bool isPicked = std::ranges::any_of(picked, [&](const Ref<ItemModel>& pick) {
            return pick && !pick->globalId.empty() && pick->globalId == hero->globalId;
        });
        if (isPicked) continue;
        if (centre && !centre->hid.empty() && hero->globalId == centre->globalId) {
            rows.insert(rows.begin(), {hero, true});
        } else {
            rows.push_back({hero, false});
        }
    }
    return rows;
}

void UpHeroPanel::registeWorldData() {
    if (auto* world = parentWorld())
        world->registeDataEvent(DataEvent::On_Hero_Change, this, &UpHeroPanel::reloadHeroes);
}

void UpHeroPanel::reloadHeroes() {
    if (list_) list_->setConfigs(choices());
}

void UpHeroPanel::onRowTap(HeroChoice& choice, int index) {
    auto rows = list_->configs();
    if (index == 0) {
        rows[0].selected = !rows[0].selected;
    } else if (index > 0 && index < std::ssize(rows)) {
        rows[index].selected = true;
        rows[0].selected = false;
    }
    PanelDispatcher::setPanelParameters(PanelRemark::UP_HERO_PANEL, choice.hero);
    list_->setConfigs(std::move(rows));
    onBack();
}

void ChooseTrainHeroPanel::dressWorld() {
    parentWorld()->setBg({QMutils::getIMG("heroMainBg")});
}

std::vector<HeroChoice> ChooseTrainHeroPanel::choices() const {
    std::vector<HeroChoice> rows;
    for (const auto& hero : DataHelper::getHeroList()) rows.push_back({hero, false});
    return rows;
}

void ChooseTrainHeroPanel::onRowTap(HeroChoice& choice, int index) {
    auto rows = list_->configs();
    if (index < 0 || index >= std::ssize(rows)) return;
    rows[index].selected = !rows[index].selected;
    const auto hero = choice.hero;
    list_->setConfigs(std::move(rows));
    PanelDispatcher::setPanelParameters(PanelRemark::HERO_UP_TRAIN_PANEL, hero);
    openPanel(PanelRemark::HERO_UP_TRAIN_PANEL);
}

MatterHeroPanel::MatterHeroPanel(Ref<HeroModel> hero)
    : ActivePanel({.pngs = {"bag"}, ._blackQuad = true}), hero_(std::move(hero)) {}

const MatterPicks& MatterHeroPanel::picks() {
    return StaticLibrary::instance().MatterHeroPanel_ExpBabyList;
}

void MatterHeroPanel::init() {
    StaticLibrary::instance().MatterHeroPanel_ExpBabyList.clear();
    cost = 0;
    addImage("hero_bg");
    addRoleInfoOutsideHome(*this);
    addImage("panelInfo_woodbg", kMatterWindowAt, {.isRePivot = true});
    addBackBtn(kMatterCloseAt, [this] { closeToDefault(); });
    strip_ = addChild(HeroListSprite::instance(), kMatterStripAt);
    addLabel("myBag", kMatterTitle, {.size = 28});
    addButton("btn_hero_back", kMatterBackAt, [this] { onBack(); }, {.enlarged = true})->setName("heroBack");

    grid_ = addChild(make<ScrollList<MatterHeroView>>(kGrid, DataHelper::getItemListByType(ItemData::kAttributeBook),
                                                      static_cast<const MatterHeroPanel*>(this)),
                     kGridAt);
    grid_->setName("matterGrid");
    grid_->chooser().addEventListener(MatterHeroView::ADD_COST, this, &MatterHeroPanel::addCost);

    confirm_ = addButton("btn_blue_111_45", kConfirmAt,
                         [this] {
                             PanelDispatcher::setPanelParameters(PanelRemark::MATTER_HERO_PANEL, picks());
                             onBack();
                         },
                         {.caption = "queding"});
    confirm_->setName("matterConfirm");
    addImage("tf_costGold", kCostCaptionAt, {.isRePivot = true});
    costText_ = addText("0", kCostText, {.size = 28, .color = kMatterCostColour, .hAlign = HAlign::Left});
    if (!hero_) logWarning("The book chooser was opened without a hero to price the books for");
}

void MatterHeroPanel::showNotify() {
    ActivePanel::showNotify();
    playPanelDownSE();
}

void MatterHeroPanel::onRelease() {
    // The picks live while the chooser shows; the confirmed ones went on as the level-up's parameter.
    StaticLibrary::instance().MatterHeroPanel_ExpBabyList.clear();
    // The shared strip is taken out first, then the grid's listener and the confirm button go before the rest.
    if (const auto strip = std::exchange(strip_, nullptr); strip && strip->parent() == this) strip->removeFromParent();
    if (grid_) grid_->chooser().removeEventListener(MatterHeroView::ADD_COST, this);
    if (const auto button = std::exchange(confirm_, nullptr)) button->release();
    ActivePanel::onRelease();
}

void MatterHeroPanel::addCost(const BookPick& pick) {
    auto& chosen = StaticLibrary::instance().MatterHeroPanel_ExpBabyList;
    chosen.push_back(pick.book);
    double experience = 0;
    for (const auto& picked : chosen) experience += picked->swallowExp;
    cost = static_cast<int>(experience * kGoldPerExperienceAndLevel * (hero_ ? hero_->lv() : 0));
    costText_->setText(std::to_string(cost));
    grid_->setConfigs(grid_->configs());
}

int MatterHeroPanel::pickedOf(const ItemModel& stack) const {
    return static_cast<int>(
        std::ranges::count_if(picks(), [&](const Ref<ItemModel>& pick) { return pick->globalId == stack.globalId; }));
}

}
