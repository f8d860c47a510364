/*
 * Builds each icon by stamping pictures into a single quad batch, from the bottom up, so the order
 * of the stamps decides what covers what. Most icons are a picture under a frame whose name ends
 * in the rarity, which framedIcon() makes; the others add signs or labels on top or stamp their
 * own sequence. Pictures that depend on a model's data mostly carry a fallback for when their own
 * is not found.
 */
#include "screens/common/Icons.h"

#include "model/ColorData.h"
#include "model/hero/HeroSource.h"
#include "model/item/EquipModel.h"
#include "model/item/ExcEquipModel.h"
#include "model/role/SummonerModel.h"
#include "model/role/VipModel.h"
#include "ui/Controls.h"
#include "ui/figure/HeroAva.h"
#include "ui/text/StrokeQuadText.h"

namespace veyra {
namespace {

constexpr std::string_view kDefaultHero = "122001";
constexpr std::string_view kDefaultBigHero = "122001 (2)";
constexpr std::string_view kDefaultItem = "itemBg";
constexpr double kPortraitScale = 0.8;
constexpr Point kFragmentSignAt{-23, -20};
constexpr Point kSummonerLabelAt{-71, -60};
constexpr double kSummonerLabelScale = 0.8;
constexpr Point kSkillPictureAt{18, 18};
constexpr Point kVipDigitsAt{62, 5};
constexpr double kVipDigitOverlap = 5;
constexpr Rect kScoreTextBox{0, 0, 150, 29};

Ref<QMQuadBatch> emptyIcon(const std::string& id) {
    auto icon = make<QMQuadBatch>();
    icon->setName(id);
    return icon;
}

// Centres the picture on `position` by default. Options replace the default as a whole, so a
// caller that passes {} or only a scale places the picture by its top left corner.
void stamp(QMQuadBatch& icon, std::string_view picture, const ImageOptions& options = {.isRePivot = true},
           Point position = {}, double alpha = 1) {
    const auto image = QMutils::getIMG(picture, options);
    image->setPosition(position);
    image->setAlpha(alpha);
    icon.addObject(image.get());
}

Ref<QMQuadBatch> framedIcon(const std::string& id, std::string_view picture, std::string_view fallback,
                            std::string_view frames, int rarity) {
    auto icon = emptyIcon(id);
    stamp(*icon, picture, {.isRePivot = true, .defaultImg = fallback});
    // The frame goes on last, over the picture's edges; "itemIconBox_" with rarity 3 gives
    // "itemIconBox_3".
    stamp(*icon, std::string(frames) + std::to_string(rarity));
    return icon;
}

// Takes any type with `id`, `icon` and `rare`, which lets items and both kinds of equipment share
// it.
template <class Thing>
Ref<QMQuadBatch> plainIcon(const Thing& thing) {
    return framedIcon(thing.id, thing.icon, kDefaultItem, "itemIconBox_", thing.rare);
}

Ref<QMQuadBatch> heroFragmentIcon(const ItemData& item) {
    // A hero fragment shows a hero, so it falls back to a hero's picture instead of the item one.
    auto icon = framedIcon(item.id, item.icon, kDefaultHero, "itemIconBox_chip_", item.rare);
    stamp(*icon, "hero_debris_sign", {.isRePivot = true}, kFragmentSignAt);
    // Without isRePivot the label hangs from its top left corner, unlike the centred sign before
    // it.
    if (item.composesSummonerHero()) stamp(*icon, "tf_otherBody", {.scale = kSummonerLabelScale}, kSummonerLabelAt);
    return icon;
}

}

// The frame follows `rareData.lv`, which is the hero's rarity and not the level it has reached.
Ref<QMQuadBatch> heroIcon(const HeroSource& hero) {
    return framedIcon(hero.hid, hero.icon(), kDefaultHero, "heroIconBox_", hero.rareData.lv);
}

Ref<QMQuadBatch> heroBigIcon(const HeroSource& hero) {
    auto icon = emptyIcon(hero.hid);
    // The large picture has the small one's name with " (2)" added, as in "122001 (2)". It is
    // shrunk to 0.8, while the frame over it keeps its size.
    stamp(*icon, hero.icon() + " (2)", {.isRePivot = true, .scale = kPortraitScale, .defaultImg = kDefaultBigHero});
    stamp(*icon, "heroBigIconBox_" + std::to_string(hero.rareData.lv));
    return icon;
}

Ref<QMQuadBatch> summonerIcon(const SummonerModel& summoner) {
    auto icon = emptyIcon(summoner.id);
    // Each picture and the whole are nearly opaque.
    stamp(*icon, "roleIcon_bottom", {.isRePivot = true}, {}, kNearlyOpaque);
    stamp(*icon, "roleIcon_" + summoner.icon, {.isRePivot = true, .scale = kPortraitScale}, {}, kNearlyOpaque);
    stamp(*icon, "roleIcon_top_" + summoner.rare, {.isRePivot = true, .defaultImg = "roleIcon_top_0"}, {},
          kNearlyOpaque);
    icon->setAlpha(kNearlyOpaque);
    return icon;
}

Ref<QMQuadBatch> itemIcon(const ItemData& item) {
    // Hero fragments leave early because their fallback and frame differ; equipment fragments are
    // plain icons with one more sign.
    if (item.itemType == ItemData::kHeroFragment) return heroFragmentIcon(item);
    auto icon = plainIcon(item);
    if (item.itemType == ItemData::kEquipFragment)
        stamp(*icon, "item_debris_sign", {.isRePivot = true}, kFragmentSignAt);
    return icon;
}

Ref<QMQuadBatch> equipIcon(const EquipData& piece) {
    return plainIcon(piece);
}

Ref<QMQuadBatch> equipIcon(const ExcEquipData& piece) {
    return plainIcon(piece);
}

Ref<QMQuadBatch> quadIcon(const SkillModel& skill) {
    auto icon = emptyIcon(skill.id);
    stamp(*icon, skill.icon, {.defaultImg = "heroSkillIcon_1"}, kSkillPictureAt);
    // The empty options turn off the default centring, so the frame's corner lies at the origin
    // and the picture sits 18 to the right and below it.
    stamp(*icon, "heroSkillBox", {});
    return icon;
}

Ref<QMQuadBatch> vipIcon(const VipModel& level) {
    auto icon = emptyIcon(level.id);
    stamp(*icon, "tf_vip", {});
    // Each digit is set by its own width less the overlap, so the digits are taken to be equally
    // wide. With digits 20 wide, level 12 puts "1" at x 62 and "2" at 62 + 15 = 77.
    for (int place = 0; const char digit : std::to_string(level.lv)) {
        const auto image = QMutils::getIMG(std::string("vip_") + digit);
        image->setPosition(kVipDigitsAt + Point{place++ * (image->width() - kVipDigitOverlap), 0});
        icon->addObject(image.get());
    }
    return icon;
}

Ref<QMQuadText> scoreText(const VipModel& level) {
    return makeText(level.scoreProgress(), kScoreTextBox, {.size = 19, .color = ColorData::WHITE, .stroke = true});
}

Ref<HeroAva> heroAva(const HeroSource& hero) {
    auto figure = make<HeroAva>(hero.avaConfig());
    if (auto horse = hero.horseName(); !horse.empty()) figure->addHorse(std::move(horse));
    return figure;
}

}
