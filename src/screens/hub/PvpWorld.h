#pragma once

#include "screens/hub/BarredWorld.h"

namespace veyra {

/// The arena world. Its two bars are the panels registered as PVP_HEAD_PANEL and PVP_BOTTOM_PANEL; each is asked to
/// reload() at every show, which is where it subscribes to the player's data and brings itself up to date.
class PvpWorld : public BarredWorld {
public:
    /// The two bars are made with the world, before init() lays them out.
    PvpWorld();

    /// The arena world of this login.
    static Ref<PvpWorld> instance();
    /// Takes the place of the world of this login; the re-login writes the empty one, so the next read makes it anew.
    static void instance(Ref<PvpWorld> world);

    void hideNotify() override;

    /// Lets a waiting arena lesson of the guide take its steps. It follows every show.
    void onFightEnd();

private:
    void init() override;
    void reload() override;
    void showNotify() override;
    void onShowComplete() override;
    void chooseDefaultPanel();

    Ref<QMSprite> headLayer_;
    Ref<QMSprite> bottomLayer_;
    Ref<QMSprite> doorLayer_;
    /// The panels on which the arena may open when one is pending. After any other it opens on its default.
    std::vector<std::string_view> panelList_;
};

}
