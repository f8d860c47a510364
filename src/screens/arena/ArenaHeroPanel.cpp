#include "screens/arena/ArenaHeroPanel.h"

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "screens/common/GeneralTip.h"
#include "screens/common/RowIcons.h"
#include "screens/hero/BaseGrowPop.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kFrameAt{10, 130};
constexpr Point kTitleAt{320, 168};
constexpr Point kBackAt{58, 168};
constexpr Point kListAt{0, 206};
constexpr ListLayout kListLayout{.size = {640, 545}, .item = {640, 120}};

constexpr Point kStripeAt{20, 0};
// Five heroes and the activate button share a row: both keep to their own side of it.
constexpr double kFirstHeroX = 66;
constexpr double kHeroPitch = 95;
constexpr Size kShade{80, 80};
constexpr Point kBoxAt{560, 60};
constexpr Point kActivateAt{550, 46};
constexpr double kActivateScale = 1.2;
constexpr Point kCostIconAt{530, 96};
constexpr Rect kCostBox{548, 82, 70, 28};
constexpr Point kTipShift{25, -25};

constexpr std::string_view kNotEnoughCoins = "14010";
constexpr std::string_view kPopTitle = "tip_title_arena_hero";
constexpr double kPopHeight = 330;

/// A hero of a pool as it would come to the player: at the player's level, with its skills at that level too.
Ref<HeroModel> poolHero(std::string_view id) {
    const int level = GameConfig::instance().role.expData.lv;
    auto hero = make<HeroModel>(id);
    hero->setLv(level);
    hero->skillLvs.assign(4, level);
    hero->calProp();
    return hero;
}

/// Announces a pool that has just been bought, with its heroes.
class ArenaHeroActivePop : public BaseGrowPop {
public:
    explicit ArenaHeroActivePop(ItemAmounts heroes) : heroes_(std::move(heroes)) {}

private:
    void init() override { build(kPopTitle, kPopHeight, {}, heroes_); }

    ItemAmounts heroes_;
};

}

std::vector<ArenaHelperModel> arenaHelperPools() {
    const auto& owned = DataLibrary::instance().pvpInfo.jdsList;
    std::vector<ArenaHelperModel> pools;
    for (const auto& row : GameData::getItems("heroCall")) {
        if (row["type"].toText() != "1" || !row["heropoor"].isArray()) continue;
        ArenaHelperModel pool{.id = row["id"].toText(), .need = row["need"]};
        for (const auto& hero : row["heropoor"].items()) pool.heropoor.push_back(hero.toText());
        const auto prev = row["prev"].toText();
        pool.state = owned.contains(pool.id)                ? ArenaHelperModel::State::Owned
                     : prev.empty() || owned.contains(prev) ? ArenaHelperModel::State::Activatable
                                                            : ArenaHelperModel::State::Locked;
        pools.push_back(std::move(pool));
    }
    return pools;
}

void ArenaHeroView::init() {
    index() % 2 == 1 ? static_cast<void>(pushImage("arena_hero_view_bg", kStripeAt)) : pushEmptyLayers();
    const bool locked = config.state == ArenaHelperModel::State::Locked;
    for (std::size_t place = 0; place < kShownHeroes; ++place) {
        const Point at{kFirstHeroX + static_cast<double>(place) * kHeroPitch, itemHeight() / 2};
        if (place >= config.heropoor.size()) {
            pushEmptyLayers(kIconLayers + 1);
            continue;
        }
        const auto hero = poolHero(config.heropoor[place]);
        addIcon(*this, *hero, at, {.tfVisible = !locked, .onPress = [hero](Point point) {
                                       GeneralTip::instance().showHeroInfo(*hero, point + kTipShift);
                                   }});
        if (!locked) {
            pushEmptyLayers();
            continue;
        }
        pushToLayer(addQuad({0, 0, kShade.width, kShade.height}, 0x000000, 0.5),
                    {at.x - kShade.width / 2, at.y - kShade.height / 2})
            ->setTouchable(false);
    }

    const auto raise = [this](const EventType<PoolEvent>& type) {
        return [this, &type] { parentChooser()->dispatchEvent(type, {.id = config.id}); };
    };
    switch (config.state) {
        case ArenaHelperModel::State::Owned: {
            const bool chosen = StaticLibrary::instance().ArenaHeroView_ChooseId == config.id;
            // The box is an open frame over its mark, so that a tap on either is a tap on the box.
            pushImage("pvpViewSelect", kBoxAt, {.centered = true})->setVisible(chosen);
            setViewBtn("poolChoose", "pvpViewSelectBox", kBoxAt, raise(CHOOSE));
            pushEmptyLayers(2);
            break;
        }
        case ArenaHelperModel::State::Activatable:
            setViewBtn("poolActivate", "btn_active_hero", kActivateAt, raise(ACTIVATE), {.scale = kActivateScale});
            pushImage("smallIcon_69006", kCostIconAt, {.centered = true});
            pushText(config.need[itemId::ArenaCoins].toText(), kCostBox,
                     {.size = 22, .hAlign = HAlign::Left, .stroke = true});
            pushEmptyLayers();
            break;
        // Every row has as many layers as the others.
        case ArenaHelperModel::State::Locked: pushEmptyLayers(6); break;
    }
}

void ArenaHeroPanel::init() {
    addImage("arena_info_bg", kFrameAt);
    addImage("tf_title_pvpHero", kTitleAt, {.centered = true});
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true});
    list_ = addChild(make<ScrollList<ArenaHeroView>>(kListLayout), kListAt);
    list_->chooser().addEventListener(ArenaHeroView::CHOOSE, this, &ArenaHeroPanel::choose);
    list_->chooser().addEventListener(ArenaHeroView::ACTIVATE, this, &ArenaHeroPanel::activate);
    onStageEnded([] { GeneralTip::instance().remove(); });
    StaticLibrary::instance().ArenaHeroView_ChooseId = DataLibrary::instance().pvpInfo.jds_us;
    initData();
}

void ArenaHeroPanel::initData() {
    list_->setConfigs(arenaHelperPools());
}

void ArenaHeroPanel::choose(const PoolEvent& event) {
    auto& chosen = StaticLibrary::instance().ArenaHeroView_ChooseId;
    chosen = chosen == event.id ? "" : event.id;
    send(command::ChooseHeroPool, {{"jdsId", chosen}});
    initData();
}

void ArenaHeroPanel::activate(const PoolEvent& event) {
    const auto pools = arenaHelperPools();
    const auto pool = std::ranges::find(pools, event.id, &ArenaHelperModel::id);
    if (pool == pools.end()) return;
    const double coins = GameConfig::instance().role.pvpCoin.ct;
    for (const auto& [item, price] : pool->need.members()) {
        if (price.toNumber() > coins) return TipInfoPopup::addTip(kNotEnoughCoins);
    }

    ItemAmounts heroes;
    for (const auto& hero : pool->heropoor) heroes.push_back({hero, 1});
    RpcCommandManager::instance().communicate(command::UnlockHeroPool, {{"jdsId", event.id}}, this,
                                              [heroes](const Value& result) {
                                                  if (result.truthy()) make<ArenaHeroActivePop>(heroes)->show();
                                              });
    send(command::ChooseHeroPool, {{"jdsId", event.id}});
    StaticLibrary::instance().ArenaHeroView_ChooseId = event.id;
    initData();
}

}
