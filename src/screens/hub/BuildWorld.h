#pragma once

#include "screens/hub/BarredWorld.h"

namespace veyra {

/// The home world. The head bar and the bottom bar lie above its panel, and the door curtain above them.
class BuildWorld : public BarredWorld {
public:
    /// The two bars are made with the world, before init() lays them out.
    BuildWorld();

    /// The home world of this login.
    static Ref<BuildWorld> instance();
    /// Takes the place of the world of this login; the re-login writes the empty one, so the next read makes it anew.
    static void instance(Ref<BuildWorld> world);

    QMSprite& doorLayer() const { return *doorLayer_; }

    void hideNotify() override;

protected:
    void init() override;
    void reload() override;
    void showNotify() override;

private:
    Ref<QMSprite> headLayer_;
    Ref<QMSprite> bottomLayer_;
    Ref<QMSprite> doorLayer_;
};

}
