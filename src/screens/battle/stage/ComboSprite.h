#pragma once

#include <span>

#include "battle/Team.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class HeroModel;

/// The banner of a combo, at the edge of the first actor's side: the actors' icons slide out in their order. Once
/// shown, it goes by itself.
class ComboSprite : public QMSprite {
public:
    /// The actors' heroes in their acting order, and the first actor's side.
    ComboSprite(std::span<const HeroModel* const> heroes, Team side)
        : heroes_(heroes.begin(), heroes.end()), side_(side) {}

    /// Plays the clip from its first frame; the banner goes 1.5 s later.
    void show();

protected:
    void init() override;

private:
    std::vector<const HeroModel*> heroes_;
    Team side_;
    Ref<QMMovieClip> clip_;
    /// The actors' icons, in their order.
    std::vector<Ref<DisplayObject>> icons_;
};

}
