/*
 * Draws one piece of equipment as a box. The pictures and the icon are placed once by init; the
 * name, the level tag and the skill tile go through update, which may run again after the piece
 * has changed. Tag and tile are thrown away and rebuilt each time. A box without a piece shows
 * only its empty frames.
 */
#include "screens/equipment/EquipBoxCon.h"

#include "model/ColorData.h"
#include "screens/common/AbilityCon.h"
#include "screens/common/Icons.h"
#include "screens/common/TipManager.h"
#include "ui/Controls.h"
#include "ui/primitives/ChangeFlashing.h"

namespace veyra {
namespace {

constexpr Point kIconAt{-130, 0};
constexpr Point kPlateAt{60, -30};
constexpr Rect kName{-40, -50, 200, 40};
constexpr Point kLevelAt{60, 34};
constexpr Point kSkillAt{52, -52};
constexpr double kSkillScale = 0.8;

// Joins rank and step with a J: rank 2, step 3 gives "2J3".
std::string enchantText(const EquipModel& piece) {
    return std::to_string(piece.fmRank) + "J" + std::to_string(piece.fmStep);
}

}

EquipBoxCon::EquipBoxCon(Ref<EquipModel> piece) : piece_(std::move(piece)) {}

void EquipBoxCon::init() {
    setName("equipBox");
    addImage("equipBoxBg", {}, {.isRePivot = true});
    addImage("equipIconFrame", kIconAt, {.isRePivot = true});
    addImage("equip_nameBox_195_68", kPlateAt, {.isRePivot = true});
    if (!piece_) return;
    addChild(equipIcon(*piece_), kIconAt);
    name_ = addText("", kName, {.size = 24});
    update();
}

// With a piece, this needs name_, which init creates, so it must not be called before init has
// run.
void EquipBoxCon::update() {
    if (!piece_) return;
    name_->setText(piece_->name);
    name_->setColor(ColorData::getRareColor(piece_->rare));
    addLevelTag();
    addSkillTile();
}

void EquipBoxCon::addLevelTag() {
    if (levelTag_) {
        // The flashing is stopped while the tag is still held, before the tag is released and
        // dropped.
        if (auto* flashing = dynamic_cast<ChangeFlashing*>(levelTag_.get())) flashing->stopFlashing();
        levelTag_->release();
        levelTag_->removeFromParent();
        levelTag_ = nullptr;
    }
    ChangeFlashing::List labels;
    if (piece_->lv != 0) {
        labels.push_back(make<QMBitmapText>("+" + std::to_string(piece_->lv), Point{},
                                            GlyphStyle{.type = "font_green", .algin = GlyphAlign::Center}));
    }
    if (piece_->fmLv != 0) {
        labels.push_back(make<QMBitmapText>(enchantText(*piece_), Point{},
                                            GlyphStyle{.type = "font_blue", .algin = GlyphAlign::Center}));
    }
    if (labels.empty()) return;
    const auto flashing = make<ChangeFlashing>(std::move(labels));
    flashing->setName("equipLevels");
    levelTag_ = addChild(flashing, kLevelAt);
    // A single label has nothing to change places with, so changeProp runs only when both levels
    // are above or below zero.
    if (flashing->list().size() > 1) flashing->changeProp();
}

void EquipBoxCon::addSkillTile() {
    if (skillTile_) {
        // The tip is registered on the tile itself, so it has to be taken off before the tile
        // goes.
        TipManager::unRegistTip(*skillTile_);
        skillTile_->release();
        skillTile_->removeFromParent();
        skillTile_ = nullptr;
    }
    if (piece_->skills.empty()) return;
    // The opened skill comes first; failing that, the one still to be opened is drawn as locked.
    // With neither there is no tile.
    const bool open = piece_->equipSkill.has_value();
    auto skill = open ? piece_->equipSkill : piece_->unOpenSkill;
    if (!skill) return;
    const auto tile = make<AbilityCon>(&*skill, open);
    tile->setName(open ? "equipSkillOpen" : "equipSkillLocked");
    tile->setScale(kSkillScale);
    // The offset counts from the icon's centre: {-130, 0} + {52, -52} puts the tile at {-78, -52}.
    skillTile_ = addChild(tile, kIconAt + kSkillAt);
    TipManager::registTip(*tile, TipText{.name = skill->name, .info = skill->info});
}

void EquipBoxCon::onRelease() {
    if (levelTag_) {
        if (auto* flashing = dynamic_cast<ChangeFlashing*>(levelTag_.get())) flashing->stopFlashing();
    }
    if (skillTile_) TipManager::unRegistTip(*skillTile_);
    levelTag_ = nullptr;
    skillTile_ = nullptr;
    QMSprite::onRelease();
}

}
