#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class HeroListView;
class HeroModel;
class ScrollContainer;
template <class Row>
class ScrollList;

/// The strip of the player's heroes above the hero screens, 534 x 100 and named "heroStrip". There is one for the whole
/// run, which every hero screen puts up in turn, so it keeps its scroll between them; it shows the heroes as of its
/// building or its last update. A tap on a hero opens the hero browser, unless that is on show.
class HeroListSprite : public QMSprite {
public:
    using Heroes = std::vector<Ref<HeroModel>>;

    static Ref<HeroListSprite> instance();

    /// Released screens only take it out: the next one shows it again.
    bool livesOn() const override { return true; }

    /// The heroes on show, in their order.
    const Heroes& heroes() const;
    /// Shows the heroes as they are now.
    void update();
    /// Draws the heroes on show again, in the order they have, so that the chosen frame follows the hero on show.
    void refresh();

    /// The scroller of the strip, for a screen that places it.
    ScrollContainer& scroll() const;

    /// Carries the hero on show, which may be a copy.
    Signal<const Ref<HeroModel>&> heroTapped;

protected:
    void init() override;
    /// What the strip shows, at its building and at each update.
    virtual Heroes heroesToShow();

private:
    void onHeroTap(const Ref<HeroModel>& hero);

    Ref<ScrollList<HeroListView>> scroll_;
};

/// The strip over copies of the player's heroes, made once, for a screen that shows what a hero would become before the
/// server says so. Each such screen has its own, which opens at its start; a tap opens the browser on the real hero.
class HeroListCopySprite : public HeroListSprite {
public:
    bool livesOn() const override { return false; }

protected:
    Heroes heroesToShow() override;

private:
    Heroes copies_;
    bool copied_ = false;
};

}
