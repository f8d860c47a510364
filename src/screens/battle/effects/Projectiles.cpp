#include "screens/battle/effects/Projectiles.h"

#include <algorithm>
#include <cmath>

#include "battle/FightHero.h"
#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/particle/QMParticle.h"
#include "ui/primitives/ClippedSprite.h"

namespace veyra {
namespace {

constexpr int kMovesWholeSystem = 1;
/// How long the particles that are under way outlive the arrival.
constexpr double kAfterglow = 0.5;

/// A flight as it is seen: between the figures where they stand now, and not between their slots.
struct Course {
    Course(const FightStage& stage, const Flight& flight)
        : row(flight.projectile.config),
          start(stage.avaPos(flight.from) + offsetOf(flight, flight.projectile.start, flight.from, 1)),
          end(flight.projectile.isBeam()
                  ? flight.end
                  : stage.avaPos(flight.target) + offsetOf(flight, flight.projectile.end, flight.target, -1)),
          seconds(toSeconds(flight.length)),
          userScale(flight.from.figure().scale),
          rightwards(flight.from.team() == Team::Attacker) {}

    static Point offsetOf(const Flight& flight, Point offset, const FightItem& unit, double forwards) {
        const double scale = flight.projectile.isBeam() ? 1 : unit.figure().scale;
        return {offset.x * scale * forwards * facing(flight.from.team()), -offset.y * scale};
    }

    std::string asset() const { return row["dandao"].toText(); }
    double clipScale() const { return row["scale"].truthy() ? row["scale"].toNumber() : 1; }
    bool turns() const { return row["needRotation"].truthy(); }
    /// The turn that points art which faces left at the end.
    double angle() const { return std::atan2(start.y - end.y, start.x - end.x); }

    const Value& row;
    Point start;
    Point end;
    double seconds;
    double userScale;
    bool rightwards;
};

void flyClip(QMSprite& layer, const Course& course) {
    QMMovieClip* clip = layer.addClip(course.asset(), course.start, {.centered = true}).get();
    clip->setScale(course.clipScale() * course.userScale);
    if (course.rightwards) clip->setScaleX(-clip->scaleX());
    if (course.turns()) clip->setRotation(course.rightwards ? course.angle() - kPi : course.angle());
    QMSprite::tween(clip, course.seconds).to(prop::x, course.end.x).to(prop::y, course.end.y).onComplete(clip, [clip] {
        clip->release();
    });
}

void flyParticles(QMSprite& layer, const Course& course) {
    QMParticle* system = layer.addChild(make<QMParticle>(course.asset())).get();
    system->setScaleX(course.userScale);
    // Upside down and turned by half a circle is a mirror image.
    system->setScaleY(course.rightwards ? -course.userScale : course.userScale);
    if (course.turns()) {
        system->setRotation(course.rightwards ? -course.angle() : course.angle());
    } else if (course.rightwards) {
        system->setRotation(kPi);
    }

    auto flight = QMSprite::tween(system, course.seconds);
    if (course.row["moveType"].toInt() == kMovesWholeSystem) {
        system->setPosition(course.start);
        flight.to(prop::x, course.end.x).to(prop::y, course.end.y);
    } else {
        system->setEmitterX(course.start.x);
        system->setEmitterY(course.start.y);
        flight.to(prop::emitterX, course.end.x).to(prop::emitterY, course.end.y);
    }
    flight.onComplete(system, [system] {
        system->stop();
        QMGame::juggler().delayCall(system, kAfterglow, [system] { system->release(); });
    });
}

/// The beam keeps its own length and is cut off at the target. It plays one pass of its clip, which is what the battle
/// took for the flight's length.
void castBeam(QMSprite& layer, const Course& course) {
    const Rect band{std::min(course.start.x, course.end.x), 0, std::abs(course.start.x - course.end.x),
                    kDesignArea.height};
    ClippedSprite* beam = layer.addChild(make<ClippedSprite>(band)).get();
    QMMovieClip* clip = beam->addClip(course.asset(), course.start).get();
    clip->stop();
    clip->setPivot({clip->width(), clip->height() / 2});
    clip->setScale(course.clipScale());
    clip->setRotation(course.angle());
    QMSprite::tween(clip, course.seconds)
        .between(0, clip->frameLength(), [clip](double frame) { clip->setCurFrame(static_cast<int>(frame)); })
        .onComplete(beam, [beam] { beam->release(); });
}

}

void flyProjectile(FightStage& stage, const Flight& flight) {
    const Course course(stage, flight);
    if (flight.projectile.isBeam()) return castBeam(*stage.dandaoContainer, course);
    if (flight.projectile.kind == ProjectileData::Kind::Clip) return flyClip(*stage.mcContainer, course);
    flyParticles(*stage.dandaoContainer, course);
}

}
