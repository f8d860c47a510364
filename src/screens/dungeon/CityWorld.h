#pragma once

#include "ui/screen/WorldDispatcher.h"

namespace veyra {

class BaseWeather;
class BoneContainer;

/// The town, from which the mines, the academy and the arsenal are entered. It has a layer of its own, so that a panel
/// which sets the world's background leaves it standing.
class CityWorld : public ActiveWorld {
public:
    CityWorld() : ActiveWorld(WorldName::City) {}

    /// The city world of this login.
    static Ref<CityWorld> instance();
    /// Takes the place of the world of this login; the re-login writes the empty one, so the next read makes it anew.
    static void instance(Ref<CityWorld> world);

protected:
    void init() override;
    void onStow() override;
    void reload() override;
    void showNotify() override;

private:
    void addButtons();
    void chooseWeather();

    Ref<QMMovieClip> fountain_;
    Ref<BoneContainer> clouds_;
    Ref<QMSprite> weatherLayer_;
    /// The row chosen for this visit, and the weather made from it once its pictures are in.
    std::string weatherId_;
    Ref<BaseWeather> weather_;
    Ref<QMSprite> shortcutLayer_;
    Ref<QMSprite> buttonLayer_;
    Ref<QMSprite> plateLayer_;
    Lifetime weatherLoad_;
};

}
