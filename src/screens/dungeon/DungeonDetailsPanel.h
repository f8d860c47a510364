#pragma once

#include "screens/campaign/stages/StageDetailsPanel.h"
#include "screens/dungeon/Dungeon.h"

namespace veyra {

/// The details of a dungeon stage. It can only be fought; the server checks the tries and the helper's price.
class DungeonDetailsPanel : public StageDetailsPanel {
public:
    DungeonDetailsPanel(const Dungeon& dungeon, std::string_view stageId)
        : StageDetailsPanel(stageId), dungeon_(dungeon) {}

protected:
    void init() override;

private:
    const Dungeon& dungeon_;
};

/// The helpers and drops of an academy stage.
class RoleHelperView : public PveHelperView {
public:
    using PveHelperView::PveHelperView;
};

class RoleStuffView : public StuffView {
public:
    using StuffView::StuffView;

protected:
    const Ref<GeneralTip>& dropTip() const override;
};

/// The helpers and drops of an arsenal stage.
class ArsenalHelperView : public PveHelperView {
public:
    using PveHelperView::PveHelperView;
};

class ArsenalStuffView : public StuffView {
public:
    using StuffView::StuffView;

protected:
    const Ref<GeneralTip>& dropTip() const override;
};

/// An academy stage, whose boss is a summoner.
class RoleContentPanel : public DungeonDetailsPanel {
public:
    /// The stage's id.
    using Parameters = std::string;

    explicit RoleContentPanel(std::string_view stageId) : DungeonDetailsPanel(Dungeon::academy(), stageId) {}

    /// The tip through which the academy's drops tell what they are, made anew by every build of these details.
    static Ref<GeneralTip>& rardDropTip();

protected:
    Ref<GeneralTip>& dropTipSlot() const override { return rardDropTip(); }
};

/// An arsenal stage, whose boss is an item.
class ArsenalContentPanel : public DungeonDetailsPanel {
public:
    /// The stage's id.
    using Parameters = std::string;

    explicit ArsenalContentPanel(std::string_view stageId) : DungeonDetailsPanel(Dungeon::arsenal(), stageId) {}

    /// The tip through which the arsenal's drops tell what they are, made anew by every build of these details.
    static Ref<GeneralTip>& rardDropTip();

protected:
    Ref<GeneralTip>& dropTipSlot() const override { return rardDropTip(); }
};

}
