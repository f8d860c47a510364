#pragma once

#include <span>

#include "support/Queue.h"
#include "ui/screen/ActiveWorld.h"

namespace veyra {

class DecodeAhead;
class ParticleLoader;
class PreLoadCon;

/// The loading world, the first step of the start-up. It loads, behind the bar of its page, all that the game needs
/// from the start, and stays on screen until the login replaces it. It holds one child at a time: one that is added
/// takes the place of all it held, the base's own layers too.
class Preloader : public ActiveWorld {
public:
    explicit Preloader(Callback<> removeFrontPage)
        : ActiveWorld(WorldName::Preloader), removeFrontPage_(std::move(removeFrontPage)) {}

    /// The atlases that only the guide needs. It removes them when it is done.
    static std::span<const std::string_view> loadNewbee();

    /// As a step of the start-up: reads the platform file, loads the logo, then shows this world with its page, which
    /// runs the loaders. The world announces kComplete once the page's last step is done.
    void commit();
    /// What the page calls when its last step is done.
    void doComplete();

protected:
    void insertChild(Ref<DisplayObject> child, int index) override;

private:
    void showLoadingPage();
    void addLoaders(PreLoadCon& page, bool firstLoading);

    Callback<> removeFrontPage_;
    /// The fonts' pages, decoded while the logo is.
    Ref<DecodeAhead> fontPages_;
    /// The steps before the page, and then the page's own.
    Ref<Queue> steps_;
    /// The particle files' loader, made with the page, which runs it as its last loader.
    Ref<ParticleLoader> particles_;
    Ref<PreLoadCon> page_;
};

}
