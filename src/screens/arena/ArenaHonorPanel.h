#pragma once

#include "model/BaseData.h"
#include "model/role/RolePropUpModel.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A medal of the honor ladder as its "medal" row gives it.
class HonorData : public BaseData {
public:
    explicit HonorData(Value row) : BaseData(std::move(row)) {}

    /// The row itself, which the ladder's events carry.
    using BaseData::config;

    std::string id = text("id");
    std::string name = text("name");
    std::string icon = text("icon");
    std::string next = text("next");
    /// The medal that must be won first; empty for none.
    std::string parentId = text("parentId");
    std::string enemy = text("enemy");
    std::string bossId = text("bossId");
    /// [item id, count]: the price of unlocking it.
    Value cost = config["cost"];
    std::string boostId = text("boostId");
    /// The upgrade that winning the medal grants.
    RolePropUpData roleProp{boostId};
};

/// A medal of the honor ladder, with where the player stands with it.
struct HonorModel : HonorData {
    /// Unset until the ladder gives the medal its state.
    enum class Active { Unset = -1, Fightable = 0, Won = 1, Unlockable = 2, Locked = 3 };

    using HonorData::HonorData;

    Active active = Active::Unset;
};

/// The medals that the grid shows, in table order. A row of four is shown once every medal of the row before it is won.
std::vector<HonorModel> honorMedals();

/// A cell's medal, as the cell shows it.
struct HonorEvent : Event {
    HonorModel medal;
};

/// One medal: its boss behind a lock until unlocked, a call to fight once unlocked, and its picture once won.
class ArenaHonorView : public ListRow<HonorModel> {
public:
    static constexpr EventType<HonorEvent> HONOR_UNLOCK{"HONOR_UNLOCK"};
    static constexpr EventType<HonorEvent> HONOR_FIGHT{"HONOR_FIGHT"};

    using ListRow::ListRow;

private:
    Point initPos() const override;
    void init() override;
    void onTouch();
    void flash(bool toCall);

    Ref<QMQuadText> name_;
    Ref<QMQuadText> call_;
};

/// The honor ladder: medals unlocked with a price and won in a fight against their bosses.
class ArenaHonorPanel : public ActivePanel {
public:
    ArenaHonorPanel() : ActivePanel({.pngs = {"medalOpenEffect"}}) {}

    void onRelease() override;

private:
    void init() override;
    void onShowComplete() override;
    void initdata();
    void unLock(const HonorEvent& event);
    void fightHandler(const HonorEvent& event);

    Ref<ScrollList<ArenaHonorView>> list_;
};

}
