#pragma once

#include "support/StringMap.h"
#include "ui/primitives/QMSprite.h"
#include "ui/screen/ActiveSprite.h"
#include "ui/screen/AnimationEngine.h"
#include "ui/screen/PanelRemark.h"
#include "ui/screen/WorldEvent.h"

namespace veyra {

class ActivePanel;
class QMGameStage;

struct SwitchOptions {
    /// Records the current panel as the new one's way back.
    bool reference = true;
    /// Forgets the whole back history first.
    bool clear = false;
    /// Switches even if the panel asked for is the current one.
    bool refresh = false;
};

/// A full-screen scene: a background layer, a layer with at most one current panel, and whatever a subclass adds above
/// them in init(). It is shown and hidden any number of times, and passes changes of the player's state to its screens.
class ActiveWorld : public QMSprite {
public:
    explicit ActiveWorld(std::string_view worldName, std::string_view defaultPanelName = {})
        : defaultPanel(defaultPanelName), worldName_(worldName) {}

    /// A world and its bars are never released for good, so their listeners are dropped here.
    ~ActiveWorld() override { QMSprite::dispose(); }

    /// One of WorldName.
    const std::string& worldName() const { return worldName_; }
    /// The name that screens compare to tell where they are: the home, campaign, arena and battle worlds set their
    /// own, and the others share this one. A world is found by its worldName(), which no two share.
    static constexpr std::string_view kWorldName = "WORLD";
    std::string WORLD_NAME{kWorldName};
    /// The root stage that last switched to the world, which takes its touch locks and hears that it has shown.
    QMGameStage& parentStage() const;
    void setParentStage(QMGameStage& stage);

    /// Scales and turns about the centre of the design area.
    QMSprite& bgLayer() const { return *bgLayer_; }
    void setBg(const std::vector<Ref<DisplayObject>>& objects);
    void removeBg() { bgLayer_->removeChildren(); }

    /// Builds the named panel, hides the current one and shows the new one, with touch locked. A request during the
    /// world's show waits for its end; one during another switch is dropped. It may be over when this returns.
    void setActivePanel(std::string_view target, SwitchOptions options = {});
    /// Opens the panel that the current one was opened from, else the default panel, else none.
    void onBack();
    /// Hides the current panel without a successor and without a touch lock.
    void hideCurPanel(bool clear = false);
    /// Forgets the history and opens the default panel, or hides the current one if there is no default.
    void closeToDefault();
    /// Hands the item to the world's list of things to show in a row, which is never run: it changes nothing.
    void addListShow(const Ref<IListShow>& item) { listShow_->push(item); }
    /// Takes the current panel out at once, without its animation, and releases it. Any other panel is ignored.
    void removePanel(const ActivePanel* panel);

    const Ref<ActivePanel>& currentPanel() const { return currentPanel_; }
    /// These three are empty when there is none.
    const std::string& currentPanelName() const { return currentPanelName_; }
    const std::string& nextPanelName() const { return nextPanelName_; }
    /// The panel that was current when the latest switch began.
    const std::string& prevPanelName() const { return prevPanelName_; }
    bool isSwitching() const { return phase_ != SwitchPhase::Idle; }
    /// Whether the current panel is sliding away, with or without a successor.
    bool isPanelLeaving() const { return currentPanel_ && currentPanel_.get() == leaving_; }
    bool isShowing() const { return showing_; }

    /// Calls a method or lambda, which takes the section's name or nothing, whenever a reply has changed that section
    /// (see DataEvent). The same method counts once. Every subscription ends when the world is hidden.
    template <class Subscriber, class Function>
    void registeDataEvent(std::string_view section, Subscriber* owner, Function function) {
        subscriptions_[std::string(section)].connect(owner, std::move(function));
    }
    void unregisteDataEvent(std::string_view section, const Object* owner, MethodId method);
    void unregisteDataEvents(const Object* owner);
    void excuteDataEvent(const std::vector<std::string>& sections);

    /// The root stage calls these two. An override of hideNotify() fills `animationItems`, then calls it.
    void show();
    virtual void hideNotify();
    /// Runs after each hide, and keeps the world whole for its next show: onStow() stows the bars and lets go of
    /// what the world rebuilds at each show, then every data subscription and touch lock of the world ends.
    void stow();
    /// A world is kept from one show to the next, and a released container only takes it out.
    bool livesOn() const override { return true; }

    /// Opened by a show when nothing else is asked for, and the last stop of the way back.
    std::string defaultPanel;
    /// Opened by the next show in place of the default, once.
    std::string tempShowPanel;

    /// The bars that move together with the panel in the next show or hide.
    AnimationEngine::Items animationItems;
    /// Shows and hides the world's items together.
    AnimationEngine& animationEngine() const { return *animationEngine_; }
    /// Moves the panel layer to that place among the world's layers.
    void setPanelLayer(int index) { setChildIndex(panelLayer_.get(), index); }

protected:
    /// The first step of every show: subscribe to data, set the background, reload the bars.
    virtual void reload() {}
    /// The first step of stow(). An override calls its base's.
    virtual void onStow() {}
    /// An override fills `animationItems`, then calls it.
    virtual void showNotify();
    /// The world's own entry and exit. An override calls the base when its effect has ended, which announces
    /// Show_World_Effect_Complete or Hide_World_Effect_Complete.
    virtual void showWorldEffect();
    virtual void hideWorldEffect();
    /// Run once the items and the effect are both done. An override calls the base first.
    virtual void onShowComplete();
    virtual void onHideComplete();

    /// Puts a panel that lasts as long as the world on top of a layer, by default of the world itself. Such a bar is
    /// stowed, not released, when it leaves the stage with its world.
    template <class Panel>
    Ref<Panel> addBar(Ref<Panel> bar, DisplayContainer* layer = nullptr) {
        attachBar(bar, layer ? *layer : *this);
        return bar;
    }

    /// The panel that a switch is opening, while it loads and hides the current one.
    const Ref<ActivePanel>& nextPanel() const { return nextPanel_; }

private:
    friend class ActivePanel;
    friend class QMGameStage;

    enum class SwitchPhase { Idle, Loading, Hiding, Showing };

    struct HeldRequest {
        std::string target;
        SwitchOptions options;
    };

    void finishConstruction() final;
    void attachBar(const Ref<ActivePanel>& bar, DisplayContainer& layer);
    void addPanel(const Ref<ActivePanel>& panel, const std::string& name);
    void hideAndRemoveCurrent();
    void onPanelHidden() { removePanel(currentPanel_.get()); }
    void onPanelGone(const ActivePanel& panel);
    void exchangePanels();
    void showNextPanel();
    void endSwitch();
    void joinCompletion(bool& done, void (ActiveWorld::*complete)());
    void onItemsShown() { joinCompletion(itemsDone_, &ActiveWorld::onShowComplete); }
    void onItemsHidden() { joinCompletion(itemsDone_, &ActiveWorld::onHideComplete); }

    std::string worldName_;
    WeakRef<QMGameStage> parentStage_;
    Ref<QMSprite> bgLayer_;
    Ref<QMSprite> panelLayer_;
    Ref<AnimationEngine> animationEngine_;
    /// Off the display, like the things it holds.
    Ref<ActiveSprite> listShow_;
    StringMap<Signal<std::string_view>> subscriptions_;

    Ref<ActivePanel> currentPanel_;
    /// The panel whose hide was started last; only compared, never used.
    const ActivePanel* leaving_ = nullptr;
    Ref<ActivePanel> nextPanel_;
    std::string currentPanelName_;
    std::string nextPanelName_;
    std::string prevPanelName_;
    SwitchPhase phase_ = SwitchPhase::Idle;
    TouchLock switchLock_;

    std::vector<HeldRequest> heldRequests_;
    bool showing_ = false;
    bool itemsDone_ = false;
    bool effectDone_ = false;
};

}
