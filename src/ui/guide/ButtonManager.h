#pragma once

#include <map>
#include <optional>
#include <string>

#include "support/Geometry.h"
#include "support/Object.h"

namespace veyra {

class QMButton;
class QMImage;

/// The features that open as the player gets on, by their index in the table "buttonManager".
enum class Feature {
    /// One that the game doesn't have. It never opens.
    None = -1,
    HeroLevelUp,
    EquipStrengthen,
    HeroEvolve,
    EquipEnchant,
    Arena,
    Runes,
    HeroIllusion,
    SummonerSkill,
    HeroTrain,
    HonorLadder,
    HiredHeroes,
    Story,
    City,
    Academy,
    Arsenal,
    ExclusiveEquip,
};

/// Locks the buttons of features that are not open yet.
class ButtonManager {
public:
    static constexpr std::string_view kLockPicture = "btn_lock2";

    /// What the conditions ask about the player.
    class Progress {
    public:
        virtual ~Progress() = default;
        virtual int roleLevel() const = 0;
        virtual bool hasCleared(std::string_view eventId) const = 0;
    };

    /// Reads the conditions, at every login. Until then every feature is open.
    static void initData(Ref<const Progress> progress);

    /// Whether the feature is open. A locked one registers its tip on the target, when there is one.
    static bool checkIndex(Feature feature, const Ref<QMButton>& target = nullptr);

    /// What opens a locked feature: empty when nothing does, and none for an open one.
    static std::optional<std::string> lockTip(Feature feature);
    /// The condition of each feature that has a row; none until the conditions are read.
    static const std::optional<std::map<Feature, std::string>>& list();

    /// Decides once whether the button works. A locked one tells what opens it while it is held, and carries the lock
    /// picture when it is given one, centred at a point of its own coordinates. Answers that picture, or null.
    static Ref<QMImage> registButton(const Ref<QMButton>& button, Feature feature, std::string_view lockName = {},
                                     double lockX = 0, double lockY = 0);
    /// A button's state stays as its registration left it, so there is nothing to undo.
    static void unRegistButton(const Ref<QMButton>& button, Feature feature);

private:
    /// The tip of a locked feature, which is empty if nothing opens it; none for an open one.
    std::optional<std::string> lockText(Feature feature) const;

    Ref<const Progress> progress_;
    std::optional<std::map<Feature, std::string>> list_;
};

}
