#pragma once

#include "support/Callback.h"
#include "ui/primitives/ClippedSprite.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class ActiveWorld;

/// The root of the display list. It owns the fixed layers, shows one world at a time and keeps the touch lock.
class QMGameStage : public DisplayContainer {
public:
    /// Announced on the display list's stage (QMGame::stage()) for every touch anywhere on the screen, after its target
    /// has heard of it.
    static constexpr EventType<> STAGE_BEGAN{"STAGE_BEGAN"};
    static constexpr EventType<> STAGE_MOVED{"STAGE_MOVED"};
    static constexpr EventType<> STAGE_ENDED{"STAGE_ENDED"};

    /// Drops the listeners of all that is still on show, which may hold the very objects they listen to.
    ~QMGameStage() override { DisplayContainer::dispose(); }

    /// Behind the design area and not clipped to it, for what covers the bars around it.
    QMSprite& gameBG() const { return *gameBG_; }
    /// The design area, 640 x 960 units from the design origin and clipped to them. It holds the layers below.
    ClippedSprite& gameContainer() const { return *gameContainer_; }
    /// The layers of the design area, from back to front.
    QMSprite& worldContainer() const { return *worldContainer_; }
    QMSprite& popupContainer() const { return *popupContainer_; }
    QMSprite& newbeeContainer() const { return *newbeeContainer_; }
    QMSprite& dialogueContainer() const { return *dialogueContainer_; }
    QMSprite& tipContainer() const { return *tipContainer_; }

    /// One that is in its layer already keeps its place.
    void addPopup(const Ref<DisplayObject>& popup);
    void removePopup(const DisplayObject* popup) { popupContainer_->removeChild(popup); }
    void addTip(const Ref<DisplayObject>& tip);
    void removeTip(const DisplayObject* tip) { tipContainer_->removeChild(tip); }

    /// Hides the current world, then shows this one. A request during another switch is dropped.
    virtual void setWorld(const Ref<ActiveWorld>& world);
    /// The same for a hub world, which opens with the given panel if one is named.
    void setWorld(std::string_view worldName, std::string_view panelName = {});
    /// Makes the world the current one and, unless it is in its layer already, adds it there and shows it.
    void addWorld(const Ref<ActiveWorld>& world);
    /// Takes a world out of its layer, if it is there, without hiding it. The current world stays the current one.
    void removeWorld(const ActiveWorld* world);
    /// Hides the current world without a successor. The touches come back when the next world has shown.
    void dismissWorld();
    /// Hides the current world, takes it out of its layer once it has hidden and calls back. It stays the current
    /// world, and a switch under way is neither waited for nor marked. With no current world the call comes at once.
    void hideWorld(Callback<> onHidden = {});

    /// Changes when the old world has finished hiding. Empty before the first world and after dismissWorld().
    const Ref<ActiveWorld>& curWorld() const { return curWorld_; }
    /// The world that the latest switch left.
    const Ref<ActiveWorld>& prevWorld() const { return prevWorld_; }
    bool curWorldIs(std::string_view worldName) const;
    bool prevWorldIs(std::string_view worldName) const;
    /// By the current world's WORLD_NAME, which worlds other than the home, campaign, arena and battle worlds share.
    bool curWorldNamed(std::string_view worldName) const;
    /// Whether a world switch is under way.
    bool isOperate() const { return isOperate_; }

    /// Counts up for true and down for false; touches are taken while the count is above 0. The first world's show
    /// brings it to its resting value of 1. Screens use a TouchLock instead.
    void setTouchable(bool touchable, std::string_view remark);
    int touchableRemark() const { return touchableRemark_; }

protected:
    /// Builds the layers, goes onto the stage and becomes QMGame::gameStage().
    void init() override;
    /// The last step of the start-up, where a game's root stage lets the player in. Here it does nothing.
    virtual void start() {}

private:
    using DisplayContainer::setTouchable;

    void startHiding(const Ref<ActiveWorld>& world);
    void listenForShow(ActiveWorld& world);
    void onWorldHidden(const Event& event);
    void onWorldShown(const Event& event);
    void relayTouch(const TouchEvent& touch);

    Ref<ClippedSprite> gameContainer_;
    Ref<QMSprite> gameBG_;
    Ref<QMSprite> worldContainer_;
    Ref<QMSprite> popupContainer_;
    Ref<QMSprite> newbeeContainer_;
    Ref<QMSprite> tipContainer_;
    Ref<QMSprite> dialogueContainer_;
    Ref<ActiveWorld> curWorld_;
    Ref<ActiveWorld> prevWorld_;
    Ref<ActiveWorld> nextWorld_;
    bool isOperate_ = false;
    int touchableRemark_ = 0;
};

}
