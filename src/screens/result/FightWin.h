#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class BoneContainer;
class RayLight;

/// The victory banner. Once it has landed, a light shines behind it.
class FightWin : public QMSprite {
public:
    void onRelease() override;

protected:
    void init() override;

private:
    Ref<BoneContainer> banner_;
    Ref<RayLight> light_;
};

}
