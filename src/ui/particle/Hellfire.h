#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class QMParticle;

/// The background of several home screens: a sky through which fireballs fall now and then. There is one for the whole
/// run, and it burns on whether it is shown or not.
class Hellfire : public QMSprite {
public:
    static Ref<Hellfire> instance();

    /// A screen that is released only takes it out: the next screen needs it whole.
    bool livesOn() const override { return true; }
    /// Each fire, in its order, is taken off the clock and out of the sky, and released.
    void onRelease() override;

protected:
    void init() override;

private:
    struct Course;

    void wait(const Ref<QMParticle>& fireball, const Course& course);
    void fall(const Ref<QMParticle>& fireball, const Course& course);

    Ref<QMSprite> sky_;
    std::vector<Ref<QMParticle>> fireballs_;
};

}
