#pragma once

#include "screens/common/ArenaHeroView.h"
#include "screens/common/GeneralTip.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The arena's helper pools: bought with arena coins along a chain, at most one of them chosen.
class ArenaHeroPanel : public ActivePanel {
public:
    ArenaHeroPanel() : ActivePanel({.dataEvents = {DataEvent::On_Arena_Change}}) {}

    void onRelease() override;

private:
    void init() override;
    void update(std::string_view /*section*/) override { initData(); }
    void initData();
    void choose(const PoolEvent& event);
    void activate(const PoolEvent& event);

    Ref<ScrollList<ArenaHeroView>> list_;
    /// The panel's own tip of a pool hero, shown while the hero's icon is held.
    Ref<GeneralTip> tip_;
};

}
