#pragma once

#include "display/AssetStore.h"
#include "ui/Controls.h"
#include "ui/screen/ActiveWorld.h"
#include "ui/screen/BasePanel.h"
#include "ui/screen/IAnimationAdapter.h"
#include "ui/screen/Navigation.h"

namespace veyra {

class Queue;

struct PanelOptions {
    /// Atlases and skeletons to load before init() runs; `atfs` are the compressed ones.
    std::vector<std::string> pngs;
    std::vector<std::string> bones;
    std::vector<std::string> atfs;
    /// Atlases that the panel shows but that the screen before it has already brought in: they are held as `pngs`
    /// are, and only one that is missing is loaded first. With all of them in, init() runs inside make().
    std::vector<std::string> held;
    /// A dimmed backdrop under the content. A tap on it calls touchQuad().
    bool _blackQuad = false;
    /// Whether the atlases are given back when the panel is released, unless another holds them.
    bool needDispose = true;
    /// Whether the skeletons would go with the panel. They never do: every figure stays loaded for the run.
    bool boneDispose = false;
    /// The sections (see DataEvent) whose changes call update() while the panel is on the stage.
    std::vector<std::string_view> dataEvents;
};

/// One screen inside a world. A subclass builds its content in init(), which runs once the panel's assets are in:
/// inside make() if it has none. A panel is made for one opening, and its release ends all that it and its children
/// own, which it does once it leaves the stage. Only a world's bars (see ActiveWorld::addBar) stay whole, to be shown
/// again: leaving the stage stows them.
class ActivePanel : public BasePanel, public IAnimationAdapter {
public:
    explicit ActivePanel(PanelOptions options = {});

    /// The world that holds the panel; until one does, the current world.
    ActiveWorld* parentWorld() const;
    /// Whether init() still waits for assets.
    bool inDelay() const { return !built_; }

    /// Loads the assets behind the asset-loading popup, runs init() unless it has run, and calls back.
    void commit(Callback<> onReady);
    /// Whether a show has to load the panel's assets first. Those that are in already come at once.
    bool checkDelayResource() const override { return hasAssets(); }
    /// What a world's show does for such a panel: commit() with the function.
    void loadDelayResource(Callback<> onLoaded) override { commit(std::move(onLoaded)); }

    /// Subscribes to the world's data. It runs when the panel enters the stage; a world calls it for its bars.
    virtual void reload();
    /// Keeps a bar for its world's next show: its subscriptions, stage listeners and touch locks end, and it stays
    /// whole. A world calls it for its bars after each hide, and runs their reload() itself at the next show.
    void stow();
    void showNotify() override { BasePanel::showNotify(); }
    void hideNotify() override;

    /// Stops every skeletal figure in or under the object.
    static void stopBone(DisplayObject& object);
    static void playPanelDownSE();

protected:
    /// Called with the name of a changed section that `dataEvents` lists.
    virtual void update(std::string_view /*section*/) {}
    /// For subscriptions beyond `dataEvents`. Those that the panel owns end with its release.
    virtual void registeWorldData() {}
    /// Runs as the panel leaves, for subscriptions that it made for another owner.
    virtual void unregisteWorldData() {}
    /// A touch has ended on the backdrop. By default this is closeToDefault().
    virtual void touchQuad() { closeToDefault(); }

    void registeShowAnimation() override { BasePanel::registeShowAnimation(); }
    void registeHideAnimation() override { BasePanel::registeHideAnimation(); }
    void onShowComplete() override;
    void onHideComplete() override;
    /// Whether the end of its show completes a step of the optional guides.
    virtual bool tellsGuideWhenShown() const { return true; }

    /// Goes one step back in the world's history.
    void onBack();
    /// Forgets the history and opens the world's default panel, or leaves the world without a panel if it has none.
    void closeToDefault();

    /// The backdrop, if the options ask for one.
    Ref<QMQuad> quadBg_;

private:
    friend class ActiveWorld;

    void finishConstruction() final;
    void endLife() final;
    /// What leaving the stage does: a bar is stowed, any other panel released.
    void leaveStage() { isBar_ ? stow() : release(); }
    /// Ends the panel's subscriptions to its world and to the stage, and what it still loads.
    void unsubscribe();
    bool hasAssets() const { return !options_.pngs.empty() || !options_.atfs.empty() || !options_.bones.empty(); }
    void build();
    void letGoOfAtlases();

    PanelOptions options_;
    /// Taken when the panel is made, so that the panel it replaces, released later, leaves the shared ones loaded.
    std::vector<AtlasHold> atlases_;
    WeakRef<ActiveWorld> parentWorld_;
    Ref<Queue> loading_;
    bool built_ = false;
    bool isBar_ = false;
    bool ended_ = false;
};

}
