#include "screens/hero/ListingPanel.h"

#include <algorithm>
#include <initializer_list>

#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "protocol/DataEvent.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/bag/BagDebrisView.h"
#include "screens/bag/BagPanel.h"
#include "screens/common/RowIcons.h"
#include "screens/common/ViewDataHelper.h"
#include "screens/hero/HeroOutfitCon.h"
#include "support/Log.h"
#include "ui/Lists.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/widget/ActiveTab.h"

namespace veyra {

struct HeroTouch : Event {
    Ref<HeroModel> hero;
};

/// One hero of the collection, with its stars, its level and its marks for a seat in a formation and for being new.
class ListingView : public ListRow<Ref<HeroModel>> {
public:
    static constexpr EventType<HeroTouch> LISTING_TOUCH{"LISTING_TOUCH"};

    using ListRow::ListRow;

private:
    static constexpr double kColumnPitch = 263;
    static constexpr double kRowPitch = 138;
    static constexpr Point kStarsAt{175, 65};
    static constexpr double kStarSpacing = 20;
    static constexpr Point kMarkAt{60, 30};
    static constexpr double kOnFormTilt = -0.7;

    Point initPos() const override { return {(index() % 2) * kColumnPitch + 59, (index() / 2) * kRowPitch + 20}; }

    void init() override {
        pushImage("listingViewBg", {130, 55}, {.isRePivot = true});
        pushToLayer(ViewDataHelper::getStars(config->starData.star, true, kStarSpacing), kStarsAt);
        pushText(config->name, {100, 15, 150, 30}, {.size = 30, .color = config->rareData.color});
        addIcon(*this, *config, {70, 50});
        // The team's mark lies aslant over the icon's corner; the new hero's lies level at the same point.
        const auto onForm = pushImage("hero_onForm", kMarkAt, {.isRePivot = true});
        onForm->setRotation(kOnFormTilt);
        onForm->setVisible(config->onForm);
        pushImage("hero_new", kMarkAt, {.isRePivot = true})->setVisible(config->isNew);
        onRowTap([this] {
            if (const auto chooser = parentChooser()) chooser->dispatchEvent(LISTING_TOUCH, {.hero = config});
            NewbeeManager::raise();
        });
    }
};

namespace {

constexpr Point kWindowAt{-5, 81};
constexpr Point kBackAt{560, 195};
constexpr Point kTitlesAt{140, 200};
constexpr Rect kTabArea{0, 240, 640, 552};
constexpr ListLayout kGrid{.size = {640, 552}, .item = {640, 380}};
constexpr double kSlideSeconds = 0.8;
constexpr int kLeftByEquipment = 4;
/// The pictures of the tab titles, which also name the tabs.
constexpr std::string_view kHeroesTab = "_img_equip";
constexpr std::string_view kDebrisTab = "_bbag_debris";
constexpr std::string_view kNoSeatTip = "未选择阵位";

/// The collection draws from the bag's and the missions' atlases. Opened by its own name it also brings in the
/// equipment chooser's, and keeps all three for the run.
PanelOptions collectionOptions(bool ownPanel) {
    PanelOptions options{.pngs = {"bag", "mission"},
                         ._blackQuad = true,
                         .needDispose = !ownPanel,
                         .dataEvents = {DataEvent::On_Item_Change}};
    if (ownPanel) options.pngs.insert(options.pngs.begin(), "newShowHero");
    return options;
}

}

ListingPanel::ListingPanel() : ListingPanel(collectionOptions(true)) {}

ListingPanel::ListingPanel(PanelOptions options) : ActivePanel(std::move(options)) {
    animation_excute_time = kSlideSeconds;
}

bool ListingPanel::comesBefore(const HeroModel& a, const HeroModel& b) {
    if (a.isNew != b.isNew) return a.isNew;
    const auto key = [](const HeroModel& hero) {
        return std::tuple{std::atoi(hero.rareData.id.c_str()), hero.starData.star, std::atoi(hero.hid.c_str()),
                          hero.power};
    };
    return key(a) > key(b);
}

std::vector<Ref<HeroModel>> ListingPanel::sortedHeroes() const {
    auto heroes = DataHelper::getHeroList();
    std::ranges::sort(heroes, [](const auto& a, const auto& b) { return comesBefore(*a, *b); });
    return heroes;
}

void ListingPanel::init() {
    content_ = addSprite();
    content_->addImage("img_missonBg", kWindowAt);
    content_->addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true})->setName("listingBack");

    heroList_ = make<ScrollList<ListingView>>(kGrid, sortedHeroes());
    heroList_->chooser().addEventListener(ListingView::LISTING_TOUCH, this,
                                          [this](const HeroTouch& touch) { onHeroTouch(touch.hero); });
    heroList_->setPosition(kTabArea.origin());
    debrisList_ = make<ScrollList<BagDebrisView>>(kGrid, BagPanel::debrisList());
    debrisList_->setPosition(kTabArea.origin());
    debrisList_->chooser().addEventListener(BagDebrisView::COMP_DEBRIS, this, &ListingPanel::compose);

    tabs_ = content_->addChild(make<ActiveTab>());
    // The heroes' tab shares its picture with the selling panel's equipment tab, whose emblem serves both.
    tabs_->initTitle({std::string(kHeroesTab), std::string(kDebrisTab)}, kTitlesAt);
    tabs_->initCon({heroList_, debrisList_}, kTabArea);
}

void ListingPanel::onRelease() {
    if (heroList_) heroList_->chooser().removeEventListener(ListingView::LISTING_TOUCH, this);
    if (debrisList_) debrisList_->chooser().removeEventListener(BagDebrisView::COMP_DEBRIS, this);
    for (const auto& part : std::initializer_list<Ref<DisplayObject>>{heroList_, debrisList_, tabs_}) {
        if (part) part->release();
    }
    heroList_ = nullptr;
    debrisList_ = nullptr;
    tabs_ = nullptr;
    ActivePanel::onRelease();
}

void ListingPanel::update(std::string_view section) {
    if (section == DataEvent::On_Item_Change) debrisList_->setConfigs(BagPanel::debrisList());
}

void ListingPanel::compose(const ComposeAsked& asked) {
    send(VeyraRpcTypes::OR_Type_Comp, {{"id", asked.id}, {"ct", asked.ct}},
         [this](const Value& result) { composed(result); });
}

void ListingPanel::composed(const Value& result) {
    if (!result.truthy()) return;
    for (const auto& made : result.members()) {
        if (const auto hero = DataHelper::getHeroById(made.key)) {
            // Marked while the grid is rebuilt, so that the new hero comes first and carries the mark until the next.
            hero->isNew = true;
            heroList_->setConfigs(sortedHeroes());
            tabs_->setIndexByTitle(kHeroesTab);
            hero->isNew = false;
        } else if (const auto piece = DataHelper::getEquipById(made.key)) {
            piece->isNew = true;
            tabs_->setIndexByTitle(kDebrisTab);
            piece->isNew = false;
        }
    }
}

void ListingPanel::onHeroTouch(const Ref<HeroModel>& hero) {
    if (!hero) return;
    StaticLibrary::instance().HeroPanel_Hero = hero;
    openPanel(PanelRemark::HERO_PANEL);
}

void ListingPanel::registeShowAnimation() {
    addToTop(content_, Transition::EaseInOutBack);
}

void ListingPanel::registeHideAnimation() {
    // Left for an equipment slot of the browser, it makes way to the side.
    if (HeroOutfitPanel::showType() == kLeftByEquipment) {
        addToRight(content_, Transition::EaseInOutBack);
    } else {
        addToTop(content_, Transition::EaseInOutBack);
    }
}

HeroChangeListingPanel::HeroChangeListingPanel(Ref<FormModel> seat)
    : ListingPanel(collectionOptions(false)), seat_(std::move(seat)) {}

void HeroChangeListingPanel::onHeroTouch(const Ref<HeroModel>& hero) {
    if (!hero) return;
    if (!seat_) {
        // Nothing says which seat the hero should take, so the tap says why it does nothing.
        logWarning("The hero change was opened without a seat");
        return TipInfoPopup::addTip(Language::getTextFromId(kNoSeatTip));
    }
    const Value param{{"sid", GameConfig::instance().role.role_us}, {"hidx", seat_->index}, {"hid", hero->globalId}};
    send(VeyraRpcTypes::HR_Type_Form, param, [this](const Value& result) {
        if (!result.truthy()) return;
        auto* world = parentWorld();
        if (world->tempShowPanel.empty()) world->tempShowPanel = PanelRemark::MAIN_PANEL;
        openPanel(world->tempShowPanel);
    });
}

}
