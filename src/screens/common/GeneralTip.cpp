/*
 * Draws every kind of tip into one shared panel. The layouts keep to one order: startPanel()
 * empties the panel and lays the background, the lines go on top, setSpriteSide() places the panel
 * by its size, and show() comes last. The plain tip also takes over texts from its previous labels
 * when a line is left out. Objects registered with registTip() are handed to a HoldWatcher, which
 * calls back to show the plain tip or to remove it.
 */
#include "screens/common/GeneralTip.h"

#include <fmt/core.h>

#include "config/GameData.h"
#include "model/ColorData.h"
#include "model/hero/HeroModel.h"
#include "model/item/ExcEquipModel.h"
#include "model/item/ItemModel.h"
#include "model/role/VipModel.h"
#include "screens/common/Icons.h"
#include "screens/common/RowIcons.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr std::string_view kBackground = "tip_bg";
constexpr Point kSmallPanel{0.5, 0.35};
constexpr Point kEquipPanel{1.1, 1};
constexpr Point kSkillPanel{1, 1.25};
constexpr std::uint32_t kOpenColor = 0x0EC4D8;
/// The labels of the plain tip before any tip has given them a colour.
constexpr std::uint32_t kLabelColor = 0xFFFFFE;
constexpr double kGapAbove = 15;
constexpr double kGapRight = 5;
constexpr Point kFixedOrigin{300, 480};
/// The tips of relics set their labels apart with the wide colon, whatever the text table writes for one.
constexpr std::string_view kColon = "：";

Ref<QMQuadText> addLine(QMSprite& parent, const std::string& text, const Rect& box, double size, std::uint32_t color,
                        HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Center) {
    auto line = parent.addText(
        text, box,
        {.size = size, .color = color, .hAlign = hAlign, .vAlign = vAlign, .stroke = true, .autoSize = false});
    line->shrinkToKeepAllLines();
    return line;
}

std::string textOf(std::string_view id) {
    return Language::getTextFromId(id);
}

std::string gemLine(const GemModel& gem) {
    // Two inlays with an ability of 0.05 give 2 * 0.05 * 100 = 10, and the line says +10% for both
    // the equipment and the role.
    const int percent = toInt32(gem.inlayCount() * gem.ability * 100);
    return fmt::format("Lv{}{}{}{}+{}%,{}+{}%", gem.lv, gem.name, kColon, textOf("equipBuffAdd"), percent,
                       textOf("equipRoleAdd"), percent);
}

// The number is the rarity level from getOpenRequire(), so a skill that no row opens reads 0 here.
std::string openCondition(int skillIndex) {
    return "（" + replaceAll(textOf("huanhua"), " ", "") + std::to_string(GeneralTip::getOpenRequire(skillIndex)) +
           textOf("open_0") + "）";
}

Point originOf(Size panel, Point point, TipSide side) {
    // A tip above x = 50 with a panel 200 wide would begin at 50 - 100 = -50, and is moved to 0.
    // On the other side it is moved left until its right edge meets the screen's.
    const auto keptInside = [&](double x) { return x < 0 ? 0 : std::min(x, kDesignSize.width - panel.width); };
    switch (side) {
        case TipSide::Corner: return {kDesignSize.width - panel.width, 0};
        case TipSide::Above: return {keptInside(point.x - panel.width / 2), point.y - panel.height - kGapAbove};
        case TipSide::Right: return {keptInside(point.x + kGapRight), point.y};
        // The panel ends at its point, so just the left edge of the screen is checked.
        case TipSide::Left: return {std::max(0.0, point.x - panel.width), point.y};
        case TipSide::Fixed: break;
    }
    return kFixedOrigin;
}

}

TipText TipText::ofReward(const ItemAmount& reward) {
    if (isHeroId(reward.id)) {
        const HeroModel hero(reward.id);
        // The description is empty rather than left out: a missing one would keep the words of the
        // tip shown before.
        return {hero.name, "", hero.rareData.color, hero.rareData.color};
    }
    const ItemModel item(reward);
    return {item.name, item.declare, item.rareColor(), item.rareColor()};
}

GeneralTip& GeneralTip::instance() {
    return singleton<GeneralTip>();
}

void GeneralTip::init() {
    setName("tip");
    // Neither dimmed nor blocking: the finger's touch stays with what it came down on.
    removeChildren();
    setTouchable(false);
    panel_ = addSprite();
    // Built empty at once, so that objName() and objInfo() have labels to give before the first
    // tip is shown.
    buildStandardPanel("", "", {.nameColor = kLabelColor, .infoColor = kLabelColor});
    registList_ = make<HoldWatcher>([this] { remove(); });
}

void GeneralTip::registTip(DisplayObject& target, const Value& data) {
    // A missing field stays unset and so keeps the label's last words, while an empty one clears
    // them. Both are read now, at registration, not when the object is held.
    const auto field = [&](std::string_view key) {
        return data.has(key) ? std::optional(data[key].toText()) : std::nullopt;
    };
    registList_->watch(target,
                       [this, text = TipText{.name = field("name"), .info = field("info")}] { showViewTip(text); });
}

void GeneralTip::unRegistTip(DisplayObject& target) {
    registList_->forget(target);
}

void GeneralTip::buildStandardPanel(const std::string& name, const std::string& info, const TipText& style) {
    tipBg_ = startPanel(kBackground, kSmallPanel);
    objInfo_ = addLine(*panel_, info, {23, 83, 240, 100}, 22, style.infoColor, HAlign::Left, VAlign::Top);
    objName_ = addLine(*panel_, name, {23, 30, 240, 35}, 25, style.nameColor, style.namehAlign);
}

Ref<QMImage> GeneralTip::startPanel(std::string_view background, Point backgroundScale, double alpha) {
    // Cleared for every layout; buildStandardPanel() alone sets it again, from the image returned
    // here.
    tipBg_ = nullptr;
    panel_->releaseChild();
    // showHeroInfo() may have left another scale on the shared panel.
    panel_->setScale(1);
    const auto image = panel_->addImage(background);
    image->setScaleX(backgroundScale.x);
    image->setScaleY(backgroundScale.y);
    image->setAlpha(alpha);
    return image;
}

void GeneralTip::setSpriteSide(Point point, TipSide side) {
    // The size is read at this moment, so the panel's content must be complete before the call.
    // Lines added later do not move it.
    panel_->setPosition(originOf(panel_->size(), point, side));
}

void GeneralTip::showViewTip(const TipText& text, Point point, TipSide side) {
    const auto said = [](const Ref<QMQuadText>& label) { return label ? label->text() : std::string(); };
    // Both texts are copied out before buildStandardPanel() replaces the labels. After a tip of
    // "Sword" and "Sharp", one that gives just the name "Bow" says "Bow" and "Sharp". Colours and
    // alignment are not carried over: they come from the new text.
    const std::string name = text.name.value_or(said(objName_));
    const std::string info = text.info.value_or(said(objInfo_));
    buildStandardPanel(name, info, text);
    setSpriteSide(point, side);
    show();
}

void GeneralTip::showVipSkillTip(const VipSkillModel& skill, const HeroModel* hero, Point point, TipSide side) {
    startPanel(kBackground, kSmallPanel, kNearlyOpaque);
    addLine(*panel_, skill.name, {5, 5, 260, 35}, 25, kOpenColor, HAlign::Center);
    addLine(*panel_, skill.info, {20, 40, 260, 80}, 22, kOpenColor);
    if (skill.addBy.empty()) {
        // Without a hero, or with one that the skill has given nothing, the line still appears and
        // says 0.
        const int gain = hero ? amountOf(hero->hExpBuff, skill.id) : 0;
        addLine(*panel_, Language::fillText("vipSkillGainExp", {{"num", gain}}), {20, 120, 260, 32}, 22, kOpenColor);
    }
    if (skill.openState() == 0 && skill.vipMol) {
        const auto condition = replaceAll(skill.vipMol->name, "-", "") + textOf("open_0");
        addLine(*panel_, condition, {20, 152, 260, 32}, 22, ColorData::RED);
    }
    setSpriteSide(point, side);
    show();
}

void GeneralTip::showExcEquip(const ExcEquipModel& piece, Point point, TipSide side) {
    startPanel(kBackground, kEquipPanel, kNearlyOpaque);
    const auto lineAt = [](double y) { return Rect{25, y, 556, 35}; };
    const auto addPlain = [&](const std::string& text, double y) {
        addLine(*panel_, text, lineAt(y), 23, ColorData::WHITE);
    };
    addLine(*panel_, piece.name, {25, 15, 556, 40}, 27, ColorData::WHITE, HAlign::Center);
    addPlain(textOf("equipCt").append(kColon) + std::to_string(piece.skillCt), 65);
    addPlain(piece.declare, 110);
    // Without a skill this line stays blank, and the gems below keep their places.
    if (piece.equipSkill) addPlain(std::string(piece.equipSkill->name).append(kColon) + piece.equipSkill->info, 155);
    addPlain(textOf("gemInlaid"), 220);
    for (std::size_t place = 0; place < piece.gemSortArr().size(); ++place) {
        const auto& gem = *piece.gemSortArr()[place];
        // Gems follow each other 40 apart: the third, at place 2, stands at 260 + 80 = 340.
        addLine(*panel_, gemLine(gem), lineAt(260 + 40 * static_cast<double>(place)), 22, gem.colorData());
    }
    setSpriteSide(point, side);
    show();
}

void GeneralTip::showHeroSkill(std::span<const SkillModel> skills, Point point, TipSide side) {
    startPanel(kBackground, kSkillPanel, kNearlyOpaque);
    // The place in the span is both the row on the panel and the index that getOpenRequire() looks
    // up, so the skills must come in index order, with the closed ones left in.
    for (int index = 0; index < std::ssize(skills); ++index) addSkill(skills[index], index);
    setSpriteSide(point, side);
    show();
}

void GeneralTip::addSkill(const SkillModel& skill, int index) {
    // Rows are 150 apart: index 2 stands at 50 + 300 = 350.
    const auto row = panel_->addSprite({40, 50.0 + 150 * index});
    row->addChild(quadIcon(skill));
    row->addImage("yellowWire", {90, 33})->setScaleX(0.72);

    // Level 0 means closed: the name then loses its level, the whole row turns red, and the
    // condition for opening is added.
    const bool open = skill.lv > 0;
    const auto color = open ? kOpenColor : ColorData::RED;
    const auto name = open ? fmt::format("{} Lv{}", skill.name, skill.lv) : skill.name;
    const auto title = addLine(*row, name, {110, 5, 170, 35}, 25, color);
    if (!open) addLine(*row, openCondition(index), {title->x() + title->width(), 5, 190, 35}, 25, color);
    addLine(*row, skill.info, {110, 40, 360, 60}, 22, color);
}

void GeneralTip::showHeroInfo(const HeroModel& hero, Point point, double scale) {
    startPanel("heroInfoTipBg", {1, 1});
    // Only the three types have an icon: another type asks for a picture that no atlas holds, and shows nothing.
    const bool known = hero.heroType >= 0 && hero.heroType < std::ssize(itemId::AttributeBooks);
    const std::string_view type = known ? itemId::AttributeBooks[hero.heroType] : std::string_view();
    panel_->addImage("attributeIcon_" + std::string(type), {3, 6}, {.scale = 1.25});
    // Plain, not outlined, but like every line of a tip it keeps its size rather than shrink to one line.
    const auto label =
        panel_->addText(fmt::format("{}  Lv{}", hero.name, hero.lv()), {60, 17, 240, 32},
                        {.size = 21, .color = hero.rareData.color, .hAlign = HAlign::Left, .autoSize = false});
    label->shrinkToKeepAllLines();
    // Scaled before it is placed, since the placement depends on the panel's size. startPanel()
    // sets the scale back for the next tip.
    panel_->setScale(scale);
    setSpriteSide(point, TipSide::Above);
    show();
}

int GeneralTip::getOpenRequire(int index) {
    // The first matching row wins: if it has "skillIdx" 2 and "lv" 4, index 2 gives 4.
    for (const Value& row : GameData::getItems("rareLv")) {
        if (row["skillIdx"].looselyEquals(index)) return row["lv"].toInt();
    }
    return 0;
}

}
