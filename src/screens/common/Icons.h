#pragma once

#include "ui/primitives/QMQuadBatch.h"
#include "ui/text/QMQuadText.h"

/// What the models look and sound like. Each call makes a new display object; an icon is named by its model's
/// configuration id, and is centred on its position unless it says otherwise.
namespace veyra {

class EquipData;
class ExcEquipData;
class HeroAva;
class HeroSource;
class ItemData;
class SkillModel;
class SummonerModel;
class VipModel;

Ref<QMQuadBatch> heroIcon(const HeroSource& hero);
Ref<QMQuadBatch> heroBigIcon(const HeroSource& hero);
Ref<QMQuadBatch> summonerIcon(const SummonerModel& summoner);
Ref<QMQuadBatch> itemIcon(const ItemData& item);
Ref<QMQuadBatch> equipIcon(const EquipData& piece);
Ref<QMQuadBatch> equipIcon(const ExcEquipData& piece);
/// Placed by the top left corner of its frame.
Ref<QMQuadBatch> quadIcon(const SkillModel& skill);
/// "VIP" and the digits of the level, placed by the top left corner.
Ref<QMQuadBatch> vipIcon(const VipModel& level);
/// The player's progress through the VIP level, "50/100", outlined in a box of 150 by 29 at its origin.
Ref<QMQuadText> scoreText(const VipModel& level);

/// The hero's figure, with its mount if it rides one.
Ref<HeroAva> heroAva(const HeroSource& hero);

}
