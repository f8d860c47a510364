#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class HeroAva;
class HeroModel;
class QMQuadBatch;

/// A hero on a pedestal with its level, name and stars. It is touched as one object, named "pedestal".
class HeroNewSprite : public QMSprite {
public:
    /// With `canTouch` an empty seat invites a tap. The first hero's name stands still, whatever `flash` says: only
    /// addHero() makes it take turns with the hint.
    explicit HeroNewSprite(Ref<HeroModel> hero = {}, bool canTouch = false, bool flash = false);

    const Ref<HeroModel>& hero() const { return hero_; }
    bool canTouch() const { return canTouch_; }
    /// Shows another hero, or the empty seat. With `flash` its name takes turns with a hint to look at its properties.
    void addHero(Ref<HeroModel> hero, bool flash = false);
    /// Leaves the bare pedestal; the name plate and the star frame stay.
    void removeHero();
    /// The hero's mount has changed.
    void changeHourse();
    void setStarUnvisible();

protected:
    void init() override;

private:
    void addPlates();
    void addFigure();
    void addName(bool flash);

    Ref<HeroModel> hero_;
    bool canTouch_;
    Ref<QMSprite> heroLayer_;
    Ref<QMSprite> labels_;
    Ref<HeroAva> figure_;
    Ref<QMImage> namePlate_;
    /// The frame of the last hero shown.
    Ref<QMImage> starFrame_;
    Ref<QMQuadBatch> stars_;
};

}
