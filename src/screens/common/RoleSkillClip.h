#pragma once

#include <vector>

#include "display/TextureRegion.h"
#include "support/Object.h"

namespace veyra {

/// The hundred frames of a cooldown ring; frame k has run k percent of the way round.
class RoleSkillClip : public Object {
public:
    /// A step of the start-up. It returns at once, and the frames are drawn over the next few seconds, once a run.
    static void cacheBitMap();
    static const std::vector<Ref<TextureRegion>>& bitMapPool();

private:
    void drawNextFrame();

    std::vector<Ref<TextureRegion>> frames_;
};

}
