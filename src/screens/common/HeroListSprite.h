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

    enum class Source {
        Player,
        /// Copies that are made once, for a screen that shows what a hero would become. It opens at its start.
        Copies,
    };

    explicit HeroListSprite(Source source = Source::Player) : source_(source) {}

    /// The heroes on show, in their order.
    const Heroes& heroes() const;
    /// Shows the heroes as they are now.
    void update();

    /// Carries the hero on show, which may be a copy.
    Signal<const Ref<HeroModel>&> heroTapped;

protected:
    void init() override;

private:
    void onHeroTap(const Ref<HeroModel>& hero);

    Source source_;
    Ref<ScrollList<HeroListView>> scroll_;
};

}
