#pragma once

#include "display/ParticleSystem.h"
#include "ui/primitives/InDesignUnits.h"

namespace veyra {

/// The particle system of a name, in design units. It emits on the game clock from its making until it is released.
/// A name without a description or a picture is logged and draws nothing.
class QMParticle : public InDesignUnits<ParticleSystem> {
public:
    explicit QMParticle(std::string_view name);

    /// A change from scale 1 leaves the emitter where it is in the parent; after any other, set the emitter again.
    double scaleX() const override { return toUnits(ParticleSystem::scaleX()); }
    double scaleY() const override { return toUnits(ParticleSystem::scaleY()); }
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;

    /// In the parent's design units, measured from the system's origin.
    double emitterX() const override { return ParticleSystem::emitterX() * scaleX(); }
    double emitterY() const override { return ParticleSystem::emitterY() * scaleY(); }
    void setEmitterX(double x) override;
    void setEmitterY(double y) override;

    /// Turns the particles that are born from now on, never the system.
    void setRotation(double rotation) override { setParticleRotation(rotation, rotation); }

    void onRelease() override;

protected:
    void init() override;
};

}
