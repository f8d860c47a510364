#pragma once

#include <vector>

#include "display/DisplayObject.h"
#include "display/ParticleDescription.h"
#include "display/TextureRegion.h"
#include "platform/Juggler.h"

namespace veyra {

/// Emits particles of one picture while a clock advances it. They live in the system's own coordinates: moving the
/// system carries them, moving the emitter leaves a trail. It has no bounds and takes no touches.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr int kMaxParticles = 2000;

    /// Without a picture it emits nothing.
    ParticleSystem(const ParticleDescription& description, Ref<TextureRegion> picture);

    /// Emits until stop(), after which the living particles finish.
    void start() { emitting_ = picture_ && picture_->texture(); }
    void stop() { emitting_ = false; }
    bool emitting() const { return emitting_; }
    int numParticles() const { return static_cast<int>(particles_.size()); }

    virtual double emitterX() const { return emitter_.x; }
    virtual double emitterY() const { return emitter_.y; }
    virtual void setEmitterX(double x) { emitter_.x = x; }
    virtual void setEmitterY(double y) { emitter_.y = y; }
    void setEmitter(Point position);

    /// The rotation of the particles born from now on, at the start and at the end of their lives, in radians.
    void setParticleRotation(double start, double end);

    void advanceTime(double seconds) override;
    Rect boundsThrough(const Matrix& matrix) const override { return matrix.apply(Rect{}); }
    void draw(Painter& painter, const Matrix& matrix, double alpha) const override;

private:
    struct Particle {
        Point origin;  ///< Where the emitter was; the centre of the swirl.
        Point offset;
        Point velocity;
        double age = 0;
        double life = 0;
        ParticleDescription::Ramp size;
        ParticleDescription::Ramp rotation;
        ParticleDescription::Ramp alpha;
    };

    void emit(double seconds);
    Particle born(Point origin) const;
    void move(Particle& particle, double seconds) const;

    ParticleDescription description_;
    Ref<TextureRegion> picture_;
    std::vector<Particle> particles_;  ///< The oldest first.
    Point emitter_;
    std::optional<Point> lastEmitter_;
    double due_ = 0;
    bool emitting_ = false;
};

namespace prop {
inline constexpr Property emitterX{&ParticleSystem::emitterX, &ParticleSystem::setEmitterX};
inline constexpr Property emitterY{&ParticleSystem::emitterY, &ParticleSystem::setEmitterY};
}

}
