#include "screens/battle/hud/FightButton.h"

#include <algorithm>
#include <utility>

#include "screens/battle/FightNewBeeManager.h"
#include "ui/Controls.h"
#include "ui/particle/QMParticle.h"
#include "ui/primitives/CroppedImage.h"

namespace veyra {
namespace {

/// How the kinds differ.
struct Style {
    std::string_view fallbackIcon;
    Point iconOffset;
    std::string_view frame;
    double frameScale = 1;
    double coverSeconds = 0.1;
    double waitingScale = 1;
    bool glows = true;
};

const Style& styleOf(FightButton::Kind kind) {
    static constexpr Style kStyles[] = {
        {.fallbackIcon = "fightUi_operate_sk_100001_1", .frame = "fight_role_skill_box_1", .waitingScale = 0.5},
        {.fallbackIcon = "fight_role_exclusive_bg",
         .frame = "fight_role_exclusive_box",
         .frameScale = 0.6,
         .coverSeconds = 1},
        {.fallbackIcon = "fight_skill_dragon_bg",
         .iconOffset = {-14, 4},
         .frame = "fight_skill_dragon",
         .glows = false},
    };
    return kStyles[static_cast<std::size_t>(kind)];
}

/// Across the lower half of the button, which is placed by its centre.
constexpr Rect kUsesBox{-25, 4, 50, 30};
constexpr double kUsesSize = 22;
constexpr double kGlowScale = 1.2;
constexpr double kSparkleSeconds = 0.5;

}

Ref<FightButton> FightButton::of(Kind kind, std::string skillId, Action onPress) {
    switch (kind) {
        case Kind::FightRoleSkillBtn: return make<FightRoleSkillBtn>(std::move(skillId), std::move(onPress));
        case Kind::FightExSkillBtn: return make<FightExSkillBtn>(std::move(skillId), std::move(onPress));
        case Kind::FightDragonBtn: return make<FightDragonBtn>(std::move(skillId), std::move(onPress));
    }
    return nullptr;
}

void FightButton::init() {
    QMSprite::init();
    setTouchGroup(true);
    onTap(refOf(this), [this] { onTouchEnded(); });
    // Made with the button, it rests without emitting until a press shows it.
    sparkle_ = make<QMParticle>("equipLvUp");
    sparkle_->setTouchable(false);
    sparkle_->stop();

    const Style& style = styleOf(kind_);
    const bool dragon = kind_ == Kind::FightDragonBtn;
    const std::string picture = "fightUi_operate_sk_" + skillId_ + (dragon ? "" : "_1");
    // The dragon's frame stands in only for a dragon that is missing, not for a missing picture of one.
    const std::string_view fallback = dragon && !skillId_.empty() ? std::string_view() : style.fallbackIcon;
    const auto icon = addImage(picture, style.iconOffset, {.isRePivot = true, .defaultImg = fallback});
    cover_ = addChild(make<CroppedImage>(icon->texture()), style.iconOffset);
    QMutils::rePivot(*cover_);
    cover_->setColor(kPressedTint);
    addImage(style.frame, {}, {.isRePivot = true, .scale = style.frameScale});
    if (kind_ == Kind::FightExSkillBtn) {
        uses_ = addText(0, kUsesBox, {.size = kUsesSize, .stroke = true});
        uses_->setTouchable(false);
    }

    // The glows are made with the pictures and put on after the cover has closed, so that both come on hidden.
    const auto makeGlow = [](std::string_view name) {
        auto clip = QMutils::getMC(name, {.isRePivot = true});
        clip->setScale(kGlowScale);
        clip->setTouchable(false);
        return clip;
    };
    if (style.glows) {
        readyClip_ = makeGlow("jinengblue_");
        pressedClip_ = makeGlow("jinengorange_");
    }

    startCooldown();
    if (readyClip_) addChild(readyClip_);
    if (pressedClip_) addChild(pressedClip_);
}

void FightButton::startCooldown() {
    uncovering_.cancel();
    has_cooldown_ = false;
    setCovered(1);
    updateLook();
    // A covered button shows no glow, also when its last use is counted before the cast that covers it.
    if (pressedClip_) pressedClip_->setVisible(false);
}

void FightButton::updateCooldown(double fraction) {
    if (has_cooldown_ || ctOver_) return;
    uncovering_.cancel();
    auto motion = tween(this, styleOf(kind_).coverSeconds);
    motion.between(covered_, std::clamp(1 - fraction, 0.0, 1.0), [this](double share) { setCovered(share); });
    if (fraction >= 1) motion.onComplete(this, [this] { readyCooldown(); });
    uncovering_ = motion;
}

void FightButton::readyCooldown() {
    has_cooldown_ = true;
    // A guided tap may have pressed it too early, and then no cast would ever free it.
    recover();
}

void FightButton::updateCount(int uses) {
    if (uses_) uses_->setText(std::max(uses, 0));
    if (uses > 0) return;
    ctOver_ = true;
    startCooldown();
}

void FightButton::recover() {
    has_click_ = false;
    updateLook();
}

void FightButton::onTouchEnded() {
    auto& guide = FightNewBeeManager::instance();
    if (guide.hasEventListener(FightNewBeeManager::FightEvent_Guide_Complete)) {
        GuidedTap tap;
        tap.press = [action = Callback<>{this, [this] { touchHandler(); }}] { action(); };
        guide.dispatchEvent(FightNewBeeManager::FightEvent_Guide_Complete, tap);
    } else if (onPress_ && has_cooldown_ && !has_click_) {
        touchHandler();
    }
}

void FightButton::touchHandler() {
    has_click_ = true;
    updateLook();
    addChild(sparkle_);
    sparkle_->start();
    sparkling_.cancel();
    sparkling_ = delayCall(kSparkleSeconds, [this] {
        sparkle_->stop();
        sparkle_->removeFromParent();
    });
    if (onPress_) onPress_();
}

// The press effect goes first; a summoner's or an exclusive piece's button then ends its cover's tween and its glows.
// The handler is dropped with them.
void FightButton::onRelease() {
    if (sparkle_) std::exchange(sparkle_, nullptr)->release();
    uncovering_.cancel();
    for (auto* glow : {&readyClip_, &pressedClip_}) {
        if (const auto clip = std::exchange(*glow, nullptr)) clip->release();
    }
    onPress_ = nullptr;
    QMSprite::onRelease();
}

void FightButton::setCovered(double share) {
    covered_ = share;
    cover_->setShown(1, share);
}

void FightButton::updateLook() {
    setScale(has_cooldown_ ? 1 : styleOf(kind_).waitingScale);
    if (!readyClip_) return;
    readyClip_->setVisible(has_cooldown_ && !has_click_);
    pressedClip_->setVisible(has_click_);
}

}
