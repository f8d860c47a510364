#pragma once

#include "display/ParticleDescription.h"
#include "support/Singleton.h"
#include "support/StringMap.h"

namespace veyra {

/// The particle descriptions by name. The ParticleLoader fills it at start-up, and it lasts for the whole run.
class ParticleController {
public:
    static ParticleController& instance() { return singleton<ParticleController>(); }

    void add(std::string name, const ParticleDescription& description) { descriptions_[std::move(name)] = description; }
    /// Null if there is none.
    const ParticleDescription* find(std::string_view name) const { return findIn(descriptions_, name); }

private:
    StringMap<ParticleDescription> descriptions_;
};

}
