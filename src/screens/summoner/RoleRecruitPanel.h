#pragma once

#include "model/ItemAmount.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class SummonerModel;

/// The summoner who offers to join: its skills, its price and its gift. Closing the panel leaves the offer open.
class RoleRecruitPanel : public ActivePanel {
public:
    RoleRecruitPanel() : ActivePanel({.pngs = {"roleChoose"}}) {}

protected:
    void init() override;

private:
    void addSkills(const SummonerModel& summoner);
    void addPrice(const ItemAmount& price);
    void addGift(const ItemAmount& gift);
    void addClose();
    void recruit(const SummonerModel& summoner);
    void close() { parentWorld()->removePanel(this); }

    Ref<QMSprite> box_;
};

}
