/*
 * Six fireballs each run the same loop: wait out a random delay outside the sky, join it, fall to
 * the left edge, leave it and wait again. wait() and fall() call each other from a timer and a
 * tween, handing on the fire and its course, until onRelease() breaks the loop. The sky is added
 * between the two pictures.
 */
#include "ui/particle/Hellfire.h"

#include "platform/Time.h"
#include "ui/particle/QMParticle.h"

namespace veyra {
namespace {

constexpr Point kFarPictureOrigin{107, 12};
/// At speed 1.
constexpr double kFallSeconds = 3;
/// A fall ends at the left edge, this many units lower for each one travelled, less the lift.
constexpr double kSlope = 1.6;
constexpr double kLift = 320;

}

struct Hellfire::Course {
    Point start;
    double scale;
    double speed;
    double leastDelay;
    double delayRange;
};

Ref<Hellfire> Hellfire::instance() {
    return refOf(&singleton<Hellfire>());
}

void Hellfire::init() {
    // Static, because the pending delays and tweens keep references to these entries long after
    // init() has returned.
    static constexpr Course kCourses[] = {
        {{550, 180}, 0.5, 1, 3, 5},    {{530, 110}, 0.4, 0.75, 3, 5}, {{500, 60}, 0.25, 0.5, 3, 5},
        {{480, 30}, 0.15, 0.25, 5, 7}, {{340, 0}, 0.1, 0.2, 8, 10},   {{300, 0}, 0.1, 0.2, 10, 12},
    };

    QMSprite::init();
    addImage("mainRole_bg2", kFarPictureOrigin);
    sky_ = addSprite();
    addImage("mainRole_bg1");
    for (const Course& course : kCourses)
        wait(fireballs_.emplace_back(make<QMParticle>("mainPannel_hellfire")), course);
}

void Hellfire::onRelease() {
    for (const auto& fireball : std::exchange(fireballs_, {})) {
        QMGame::juggler().removeTweens(fireball);
        fireball->removeFromParent();
        fireball->release();
    }
    QMSprite::onRelease();
}

void Hellfire::wait(const Ref<QMParticle>& fireball, const Course& course) {
    fireball->setScale(course.scale);
    // Needed on every round, since the last fall left the emitter at the left edge, and placed
    // after the scale, by which the emitter's position is divided.
    fireball->setEmitter(course.start);
    const double delay = course.leastDelay + course.delayRange * randomUnit();
    delayCall(delay, [this, fireball, &course] { fall(fireball, course); });
}

// The first course starts at 550, 180 with speed 1: it takes 3 / 1 = 3 s and ends at y 180 + 1.6 *
// 550 - 320 = 740.
void Hellfire::fall(const Ref<QMParticle>& fireball, const Course& course) {
    sky_->addChild(fireball);
    tween(fireball, kFallSeconds / course.speed)
        .to(prop::emitterX, 0)
        .to(prop::emitterY, course.start.y + kSlope * course.start.x - kLift)
        .onComplete(this, [this, fireball, &course] {
            fireball->removeFromParent();
            wait(fireball, course);
        });
}

}
