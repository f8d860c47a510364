#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class CroppedImage;
class QMParticle;

/// A summoner's skill button in battle, placed by its centre. A grey cover draws back as the skill cools down; then it
/// is ready, and after a tap it is pressed until the skill has been cast.
class FightButton : public QMSprite {
public:
    /// The three kinds of button, which differ in their pictures and in how they show their cooldown.
    enum class Kind { FightRoleSkillBtn, FightExSkillBtn, FightDragonBtn };

    /// A button of that kind. The skill id and the handler may be empty.
    static Ref<FightButton> of(Kind kind, std::string skillId, Action onPress);

    /// True while the skill can be used.
    bool hasCooldown() const { return has_cooldown_; }

    /// The skill has just been cast.
    void startCooldown();
    /// From 0 to 1, at which it gets ready.
    void updateCooldown(double fraction);
    /// The controls call it as they queue a summoner's skill; the press has already made the button wait for the cast.
    void waitCast() {}
    void recover();

    void onRelease() override;

protected:
    FightButton(Kind kind, std::string skillId, Action onPress)
        : kind_(kind), skillId_(std::move(skillId)), onPress_(std::move(onPress)) {}

    void init() override;
    /// The uses that an exclusive skill has left. With none it stays covered for good.
    void updateCount(int uses);

private:
    /// The end of a touch that began on the button: a waiting lesson takes the press, else a ready button is pressed.
    void onTouchEnded();
    /// The press action: looks pressed, and takes no tap, until recover().
    void touchHandler();
    void readyCooldown();
    void setCovered(double share);
    void updateLook();

    Kind kind_;
    std::string skillId_;
    Action onPress_;
    bool has_cooldown_ = false;
    bool has_click_ = false;
    bool ctOver_ = false;
    double covered_ = 1;

    Ref<CroppedImage> cover_;
    Ref<QMQuadText> uses_;
    Ref<QMMovieClip> readyClip_;
    Ref<QMMovieClip> pressedClip_;
    /// The press effect, on the button only for a moment after a press.
    Ref<QMParticle> sparkle_;
    JobHandle uncovering_;
    JobHandle sparkling_;
};

/// One of the summoner's three skills: at half size until it is ready, and glowing while it is ready or pressed.
class FightRoleSkillBtn : public FightButton {
public:
    FightRoleSkillBtn(std::string skillId, Action onPress)
        : FightButton(Kind::FightRoleSkillBtn, std::move(skillId), std::move(onPress)) {}
};

/// The skill of a piece of exclusive equipment, with the count of its uses left.
class FightExSkillBtn : public FightButton {
public:
    FightExSkillBtn(std::string skillId, Action onPress)
        : FightButton(Kind::FightExSkillBtn, std::move(skillId), std::move(onPress)) {}

    using FightButton::updateCount;
};

/// The dragon's skill, without glows.
class FightDragonBtn : public FightButton {
public:
    FightDragonBtn(std::string skillId, Action onPress)
        : FightButton(Kind::FightDragonBtn, std::move(skillId), std::move(onPress)) {}
};

}
