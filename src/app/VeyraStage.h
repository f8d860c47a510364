#pragma once

#include "support/Queue.h"
#include "ui/core/QMGameStage.h"

namespace veyra {

/// The game's root stage. It runs the start-up, from the loading screen to the home world, and runs it again when the
/// player logs out.
class VeyraStage : public QMGameStage {
public:
    /// The root stage of the run; null before it is made and after it has gone.
    static VeyraStage* getInstance() { return instance_; }

    ~VeyraStage() override;

    /// Drops all that belongs to one login. What is on screen stays until the next world replaces it.
    static void releaseLoginState();

    /// Logs in again from the loading screen, after the state of this login has been dropped. The transport and the
    /// skill rings of the first start stay.
    void reInit();

    using QMGameStage::setWorld;
    /// The world takes its touch locks from this stage and tells it when it has shown, also when the switch is dropped.
    void setWorld(const Ref<ActiveWorld>& world) override;

protected:
    /// Builds the layers and starts the start-up's steps.
    void init() override;
    /// Lets the player in: the feature locks and the guides, which take the player to the home world.
    void start() override;

private:
    static inline VeyraStage* instance_ = nullptr;

    /// The loading screen takes the front picture away once it can draw itself.
    void runSteps(Callback<> removeFrontPage);

    Ref<Queue> steps_;
    /// From the start of the steps until the game is entered.
    bool starting_ = false;
    bool connected_ = false;
    bool ringsDrawn_ = false;
};

}
