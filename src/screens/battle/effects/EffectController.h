#pragma once

namespace veyra {

class QMMovieClip;
class QMParticle;

/// The projectiles in flight, so that a battle that ends ends them too. The lists are kept in the shared panel state.
struct EffectController {
    /// Lists a clip projectile; one that is listed already stays where it is.
    static void addEffect(QMMovieClip& clip);
    /// Takes a clip projectile off the list, if it is on it.
    static void removeEffect(const QMMovieClip& clip);
    static void addParticle(QMParticle& particle);
    static void removeParticle(const QMParticle& particle);
    /// Releases the particle projectiles still listed, first to last, then the clip projectiles; both lists end empty.
    static void release();
};

}
