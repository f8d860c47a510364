/*
 * Tracks the clips and particle systems in flight through two lists of weak references in the
 * shared StaticLibrary, so being listed doesn't keep a projectile alive. Clip and particle
 * projectiles are listed at launch and taken off just before their own release; release() ends
 * those still listed. The templates serve both lists alike and clear out dead entries whenever
 * they add or remove.
 */
#include "screens/battle/effects/EffectController.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/StaticLibrary.h"
#include "ui/particle/QMParticle.h"
#include "ui/primitives/QMMovieClip.h"

namespace veyra {
namespace {

/// What the stage has already put away is no longer in flight.
template <class T>
void dropGone(std::vector<WeakRef<T>>& list) {
    std::erase_if(list, [](const WeakRef<T>& entry) { return entry.expired(); });
}

template <class T>
void add(std::vector<WeakRef<T>>& list, T& object) {
    dropGone(list);
    const auto listed = [&object](const WeakRef<T>& entry) { return entry.lock().get() == &object; };
    if (std::ranges::none_of(list, listed)) {
        list.push_back(std::static_pointer_cast<T>(object.shared_from_this()));
    }
}

template <class T>
void remove(std::vector<WeakRef<T>>& list, const T& object) {
    std::erase_if(list, [&object](const WeakRef<T>& entry) {
        const auto held = entry.lock();
        return !held || held.get() == &object;
    });
}

template <class T>
void releaseAll(std::vector<WeakRef<T>>& list) {
    // The entry leaves the list before its object is released, so a release that changes this same
    // list can't upset the loop. `first` keeps the object alive through the call.
    while (!list.empty()) {
        const auto first = list.front().lock();
        list.erase(list.begin());
        if (first) first->release();
    }
}

}

void EffectController::addEffect(QMMovieClip& clip) {
    add(StaticLibrary::instance().EffectController_Effect, clip);
}

void EffectController::removeEffect(const QMMovieClip& clip) {
    remove(StaticLibrary::instance().EffectController_Effect, clip);
}

void EffectController::addParticle(QMParticle& particle) {
    add(StaticLibrary::instance().EffectController_Particles, particle);
}

void EffectController::removeParticle(const QMParticle& particle) {
    remove(StaticLibrary::instance().EffectController_Particles, particle);
}

void EffectController::release() {
    auto& library = StaticLibrary::instance();
    releaseAll(library.EffectController_Particles);
    releaseAll(library.EffectController_Effect);
}

}
