#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Signal.h"

namespace veyra {

/// What the player lacks, and so what to offer.
struct Shortage {
    enum class Kind {
        Diamonds,     ///< Ask, with the text, whether to open the recharge panel.
        Gold,         ///< Ask, with the text, whether to buy gold.
        TrainPoints,  ///< Offer training points.
        Stamina,      ///< Offer stamina.
        Other,        ///< Prompt the text.
    };

    Kind kind = Kind::Other;
    std::string text;
};

/// How far the server has recorded the guides.
struct GuideProgress {
    std::string step;  ///< The last finished step of the mandatory guide.
    /// The finished optional guides; nothing, which is not the same as none, if the server left them out.
    std::optional<std::vector<std::string>> weakStepList;
};

/// All that the models ask of the layers above them. The application connects these once; they outlast a re-login.
class ModelHooks {
public:
    static ModelHooks& instance();

    /// Show the level-up popup. The role's level record is already the new one.
    Signal<> levelRose;
    Signal<const Shortage&> shortage;
    Signal<const GuideProgress&> guideProgress;
    /// A reply has changed the campaign, so the stage that the guide waits for may have been reached.
    Signal<> campaignChanged;
    /// Play a hero's voice once, as a sound effect.
    Signal<const std::string&> heroSound;
};

/// Forgets all that the models know of this login: the role, the data library, the shared screen state and the
/// replies and timers that they wait for.
void releaseModels();

}
