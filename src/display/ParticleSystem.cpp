/*
 * Simulates the particles on the clock's ticks and draws them as scaled, turned and tinted copies
 * of one picture. Each tick moves the living, removes those whose time is up, then adds the
 * newborn, already moved to their age at the end of the tick. The random choices are made at birth
 * and stored in the particle, so drawing only interpolates by the share of its life that has
 * passed. A particle in the list always has an age below its life, which keeps that share below 1.
 */
#include "display/ParticleSystem.h"

#include <cmath>

#include "display/Painter.h"
#include "platform/Time.h"

namespace veyra {
namespace {

using Ramp = ParticleDescription::Ramp;

// An even draw around 0, up to `spread` to either side.
double within(double spread) {
    return spread == 0 ? 0 : (2 * randomUnit() - 1) * spread;
}

double drawn(const ParticleDescription::Varied& varied) {
    return varied.value + within(varied.spread);
}

Ramp drawn(const Ramp& ramp) {
    const double shift = within(ramp.spread);
    return {ramp.start + shift, ramp.end + shift};
}

double valueAt(const Ramp& ramp, double share) {
    return ramp.start + (ramp.end - ramp.start) * share;
}

// Each channel is mixed by itself and rounded down: halfway from 0xFF0000 to 0x0000FF, red and
// blue are both 127, which gives 0x7F007F.
std::uint32_t mixColors(std::uint32_t start, std::uint32_t end, double share) {
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const Ramp channel{static_cast<double>(start >> shift & 0xFF), static_cast<double>(end >> shift & 0xFF)};
        mixed |= static_cast<std::uint32_t>(valueAt(channel, share)) << shift;
    }
    return mixed;
}

}

ParticleSystem::ParticleSystem(const ParticleDescription& description, Ref<TextureRegion> picture)
    : description_(description), picture_(std::move(picture)) {
    // The size may stay empty here, because start() never turns emission on without a picture and
    // born() is then not reached.
    if (!picture_) return;
    if (!description_.size) description_.size = Ramp{picture_->source().width, picture_->source().width};
    // The most that can be alive at once: a rate of 100 and a life of 1 with a spread of 0.5 give
    // 151. Reserving them spares the list from growing during play.
    const double most = description_.rate * (description_.life.value + std::abs(description_.life.spread)) + 1;
    particles_.reserve(most > 0 ? static_cast<std::size_t>(std::min<double>(most, kMaxParticles)) : 0);
}

void ParticleSystem::setEmitter(Point position) {
    setEmitterX(position.x);
    setEmitterY(position.y);
}

// The spread is left as it is, and living particles keep the ramps they drew at birth.
void ParticleSystem::setParticleRotation(double start, double end) {
    description_.rotation.start = start;
    description_.rotation.end = end;
}

void ParticleSystem::advanceTime(double seconds) {
    // Written this way round to turn away NaN too. emit() divides by the seconds, so 0 must not
    // get through.
    if (!(seconds > 0)) return;
    for (Particle& particle : particles_) move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Emission follows the move, since emit() moves the newborn itself and they would otherwise be
    // moved twice.
    if (emitting_) emit(seconds);
    // Kept up while nothing is emitted as well, so that a restart doesn't lay a trail from where
    // emission stopped.
    lastEmitter_ = emitter_;
}

// Each particle is born at its own moment of the tick, and where the emitter was then, so a fast trail has no gaps.
void ParticleSystem::emit(double seconds) {
    const Point travel = emitter_ - lastEmitter_.value_or(emitter_);
    // The fraction left over waits for the next tick. With nothing due, a rate of 100 and a tick
    // of 0.025 s make 2.5: two particles are born, aged 0.015 s and 0.005 s, and 0.5 remains.
    due_ = std::min<double>(due_ + description_.rate * seconds, kMaxParticles);
    while (due_ >= 1) {
        due_ -= 1;
        // When the system is full the birth is dropped, but still counted off, so that no backlog
        // bursts out later.
        if (numParticles() == kMaxParticles) continue;
        const double age = due_ / description_.rate;
        Particle particle = born(emitter_ - travel * (age / seconds));
        move(particle, age);
        if (particle.age < particle.life) particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::born(Point origin) const {
    // Drawn once, because both parts of the velocity need the same angle.
    const double direction = drawn(description_.direction);
    return {.origin = origin,
            .offset = {drawn(description_.x), drawn(description_.y)},
            .velocity = Point{std::cos(direction), std::sin(direction)} * drawn(description_.speed),
            .life = drawn(description_.life),
            .size = drawn(*description_.size),
            .rotation = drawn(description_.rotation),
            .alpha = drawn(description_.alpha)};
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    // The exact path under constant gravity, using the velocity from before this step. Without a
    // swirl, the length of the ticks therefore doesn't change where a particle ends up, apart from
    // rounding.
    particle.offset = particle.offset + (particle.velocity + description_.gravity * (seconds / 2)) * seconds;
    particle.velocity = particle.velocity + description_.gravity * seconds;
    if (description_.turn == 0 && description_.pull == 0) return;

    const double distance = std::hypot(particle.offset.x, particle.offset.y);
    // The pull brings the particle closer by pull * seconds and stops at the centre: at a distance
    // of 20, a pull of 50 over 0.1 s keeps 0.75, which leaves 15. At the centre itself there is
    // nothing to divide by.
    const double kept = distance > 0 ? std::max(0.0, 1 - description_.pull * seconds / distance) : 0;
    particle.offset = Matrix::of({}, {kept, kept}, description_.turn * seconds).apply(particle.offset);
}

void ParticleSystem::draw(Painter& painter, const Matrix& matrix, double alpha) const {
    if (particles_.empty()) return;
    const Rect& source = picture_->source();
    const double aspect = source.height / source.width;
    // One unit wide and centred, so the size is the width on display and the rotation is about the
    // middle. A 40 x 20 picture at size 80 is drawn 80 x 40.
    RenderQuad quad{.corners = cornersOf({-0.5, -aspect / 2, 1, aspect}),
                    .source = source,
                    .blend = description_.additive ? Blend::Add : Blend::Normal};
    for (const Particle& particle : particles_) {
        const double share = particle.age / particle.life;
        const double size = std::max(0.0, valueAt(particle.size, share));
        // With a fadeIn of 0.2, a share of 0.05 shows a quarter of the alpha. A fadeIn of 0 is
        // never divided by, as the share is not negative.
        const double appeared = share < description_.fadeIn ? share / description_.fadeIn : 1;
        quad.tint = mixColors(description_.startColor, description_.endColor, share);
        quad.alpha = std::clamp(valueAt(particle.alpha, share), 0.0, 1.0) * appeared;
        const Matrix own =
            Matrix::of(particle.origin + particle.offset, {size, size}, valueAt(particle.rotation, share));
        painter.draw(picture_->texture(), quad, matrix * own, alpha);
    }
}

}
