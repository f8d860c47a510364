#pragma once

#include "model/formation/FormationStore.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class ActiveTab;
class BagDebrisView;
class HeroModel;
template <class Row>
class ScrollList;
class ListingView;
struct ComposeAsked;

/// Every hero of the player in a grid of two columns, and on a second tab the fragments, from which heroes and
/// equipment are composed. A tap on a hero opens the hero browser on it.
class ListingPanel : public ActivePanel {
public:
    ListingPanel();

    /// The collection's order: a hero just composed first, then by rarity, star, template id and power, all falling.
    static bool comesBefore(const HeroModel& a, const HeroModel& b);

protected:
    explicit ListingPanel(PanelOptions options);

    void init() override;
    void update(std::string_view section) override;
    /// The grid's and the fragments' listeners go first, then both scrollers and the tab strip, before the rest.
    void onRelease() override;
    void registeShowAnimation() override;
    void registeHideAnimation() override;

    /// A hero of the grid has been tapped.
    virtual void onHeroTouch(const Ref<HeroModel>& hero);

    std::vector<Ref<HeroModel>> sortedHeroes() const;

    Ref<QMSprite> content_;
    Ref<ActiveTab> tabs_;
    Ref<ScrollList<ListingView>> heroList_;

private:
    void compose(const ComposeAsked& asked);
    void composed(const Value& result);

    Ref<ScrollList<BagDebrisView>> debrisList_;
};

/// The same grid, whose tap puts the hero into one seat of the summoner in use.
class HeroChangeListingPanel : public ListingPanel {
public:
    using Parameters = Ref<FormModel>;

    explicit HeroChangeListingPanel(Ref<FormModel> seat);

protected:
    void onHeroTouch(const Ref<HeroModel>& hero) override;

private:
    Ref<FormModel> seat_;
};

}
