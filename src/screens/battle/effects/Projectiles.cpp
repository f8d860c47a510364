#include "screens/battle/effects/Projectiles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/FightHero.h"
#include "screens/battle/effects/EffectController.h"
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

/// One flight on its way: fly() launches it in its own layer, which then owns what is seen.
class IDanDao {
public:
    IDanDao(QMSprite& layer, Course course) : layer_(layer), course_(course) {}
    IDanDao(const IDanDao&) = delete;
    IDanDao& operator=(const IDanDao&) = delete;
    virtual ~IDanDao() = default;

    virtual void fly() = 0;

protected:
    QMSprite& layer_;
    Course course_;
};

/// A clip that flies to the target.
class MC_DanDao : public IDanDao {
public:
    using IDanDao::IDanDao;

    void fly() override {
        QMMovieClip* clip = layer_.addClip(course_.asset(), course_.start, {.isRePivot = true}).get();
        clip->setScale(course_.clipScale() * course_.userScale);
        if (course_.rightwards) clip->setScaleX(-clip->scaleX());
        if (course_.turns()) clip->setRotation(course_.rightwards ? course_.angle() - kPi : course_.angle());
        EffectController::addEffect(*clip);
        QMSprite::tween(clip, course_.seconds)
            .to(prop::x, course_.end.x)
            .to(prop::y, course_.end.y)
            .onComplete(clip, [clip] {
                EffectController::removeEffect(*clip);
                clip->release();
            });
    }
};

/// A particle system whose emitter, or the whole of which, flies to the target.
class Particle_DanDao : public IDanDao {
public:
    using IDanDao::IDanDao;

    void fly() override {
        QMParticle* system = layer_.addChild(make<QMParticle>(course_.asset())).get();
        system->setScaleX(course_.userScale);
        // Upside down and turned by half a circle is a mirror image.
        system->setScaleY(course_.rightwards ? -course_.userScale : course_.userScale);
        if (course_.turns()) {
            system->setRotation(course_.rightwards ? -course_.angle() : course_.angle());
        } else if (course_.rightwards) {
            system->setRotation(kPi);
        }

        EffectController::addParticle(*system);
        auto flight = QMSprite::tween(system, course_.seconds);
        if (course_.row["moveType"].toInt() == kMovesWholeSystem) {
            system->setPosition(course_.start);
            flight.to(prop::x, course_.end.x).to(prop::y, course_.end.y);
        } else {
            system->setEmitterX(course_.start.x);
            system->setEmitterY(course_.start.y);
            flight.to(prop::emitterX, course_.end.x).to(prop::emitterY, course_.end.y);
        }
        flight.onComplete(system, [system] {
            system->stop();
            QMGame::juggler().delayCall(system, kAfterglow, [system] {
                EffectController::removeParticle(*system);
                system->release();
            });
        });
    }
};

/// The beam keeps its own length and is cut off at the target. It plays one pass of its clip, which is what the battle
/// took for the flight's length.
class Clipped_DanDao : public IDanDao {
public:
    using IDanDao::IDanDao;

    void fly() override {
        const Rect band{std::min(course_.start.x, course_.end.x), 0, std::abs(course_.start.x - course_.end.x),
                        kDesignArea.height};
        ClippedSprite* beam = layer_.addChild(make<ClippedSprite>(band)).get();
        QMMovieClip* clip = beam->addClip(course_.asset(), course_.start).get();
        clip->stop();
        clip->setPivot({clip->width(), clip->height() / 2});
        clip->setScale(course_.clipScale());
        clip->setRotation(course_.angle());
        QMSprite::tween(clip, course_.seconds)
            .between(0, clip->frameLength(), [clip](double frame) { clip->setCurFrame(static_cast<int>(frame)); })
            .onComplete(beam, [beam] { beam->release(); });
    }
};

std::unique_ptr<IDanDao> danDaoOf(FightStage& stage, const Flight& flight) {
    const Course course(stage, flight);
    if (flight.projectile.isBeam()) return std::make_unique<Clipped_DanDao>(*stage.dandaoContainer, course);
    if (flight.projectile.kind == ProjectileData::Kind::Clip) {
        return std::make_unique<MC_DanDao>(*stage.mcContainer, course);
    }
    return std::make_unique<Particle_DanDao>(*stage.dandaoContainer, course);
}

}

void flyProjectile(FightStage& stage, const Flight& flight) {
    danDaoOf(stage, flight)->fly();
}

}
