#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class HeroListView;
class HeroModel;
template <class Row>
class ScrollList;

/// The strip of the player's heroes above the hero screens, 534 x 100 and named "heroStrip". Each screen makes its own,
/// and it opens where the last one was scrolled to. A tap on a hero opens the hero browser, unless that is on show.
class HeroListSprite : public QMSprite {
public:
    using Heroes = std::vector<Ref<HeroModel>>;

    /// The heroes on show, in their order.
    const Heroes& heroes() const;
    /// Shows the heroes as they are now.
    void update();
    /// Draws the heroes on show again, in the order they have, so that the chosen frame follows the hero on show.
    void refresh();

    /// Carries the hero on show, which may be a copy.
    Signal<const Ref<HeroModel>&> heroTapped;

protected:
    void init() override;
    /// What the strip shows, at its building and at each update.
    virtual Heroes heroesToShow();
    /// Whether the strip opens where the last one was scrolled to.
    virtual bool sharesScroll() const { return true; }

private:
    void onHeroTap(const Ref<HeroModel>& hero);

    Ref<ScrollList<HeroListView>> scroll_;
};

/// The strip over copies of the player's heroes, made once, for a screen that shows what a hero would become before the
/// server says so. It opens at its start; a tap opens the hero browser on the real hero.
class HeroListCopySprite : public HeroListSprite {
protected:
    Heroes heroesToShow() override;
    bool sharesScroll() const override { return false; }

private:
    Heroes copies_;
    bool copied_ = false;
};

}
