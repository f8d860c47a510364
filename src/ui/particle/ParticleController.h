#pragma once

#include "display/ParticleDescription.h"
#include "support/Singleton.h"
#include "support/StringMap.h"

namespace veyra {

/// The particle descriptions by name. The ParticleLoader fills it at start-up, and it lasts for the whole run.
class ParticleController {
public:
    static ParticleController& instance() { return singleton<ParticleController>(); }

    void add(std::string name, const ParticleDescription& description) { xmls_[std::move(name)] = description; }
    /// Null if there is none.
    const ParticleDescription* getXmlByName(std::string_view name) const { return findIn(xmls_, name); }

private:
    /// Read from the particle files, by the file name up to its first dot.
    StringMap<ParticleDescription> xmls_;
};

}
