#include "screens/battle/stage/FightNum.h"

#include <cstdlib>

#include "screens/battle/stage/FightStage.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr int kGlyphOverlap = 5;
constexpr double kNumberHeight = 50;
constexpr double kShieldHeight = 100;

/// Glyphs about their centre, which may keep the battle's step open.
class FloatingText : public QMSprite {
public:
    explicit FloatingText(const FightNum& number, StepHold hold = {}) : hold_(std::move(hold)) {
        addGlyphs(number.text, {}, {.type = number.font, .algin = GlyphAlign::Center, .spacingX = kGlyphOverlap});
    }

    TweenOf<FloatingText> riseTo(double y, double seconds) { return tween(this, seconds).to(prop::y, y); }

    void onRelease() override {
        hold_ = nullptr;
        QMSprite::onRelease();
    }

private:
    StepHold hold_;
};

}

std::optional<FightNum> FightNum::of(const SkillValue::Entry& hit) {
    if (hit.dodged) return FightNum{"fightNum_Y", "d"};
    if (hit.invincible) return FightNum{"fightNum_O", "0"};
    if (hit.executed) return FightNum{"fightNum_O", "2"};
    if (hit.absorbed) return FightNum{"fightNum_O", "1"};
    if (hit.value == 0) return std::nullopt;

    const std::string digits = std::to_string(std::abs(std::int64_t{hit.value}));
    if (hit.value > 0) return FightNum{"fightNum_G", digits};
    return hit.critical() ? FightNum{"fightNum_R", "c" + digits} : FightNum{"fightNum_Y", digits};
}

void FightNum::initFightNum() {
    for (const auto* font : {"fightNum_R", "fightNum_G", "fightNum_Y", "fightNum_B"}) {
        make<QMBitmapText>("0123456789", Point{}, GlyphStyle{.type = font})->release();
    }
}

void showFightNum(FightStage& stage, const FightItem& unit, const SkillValue::Entry& hit) {
    const auto number = FightNum::of(hit);
    if (!number) return;
    const Point start = stage.avaPos(unit) - Point{0, kNumberHeight};
    auto* text = stage.numContainer->addChild(make<FloatingText>(*number, stage.holdStep("fightNum")), start).get();
    text->setScale(0.1);
    text->setAlpha(0);
    text->riseTo(start.y - 40, 0.1).to(prop::scale, 1).to(prop::alpha, 1).transition(Transition::EaseOutBack);
    text->riseTo(start.y - 140, 0.5).delay(0.1);
    text->riseTo(start.y - 180, 0.2).to(prop::alpha, 0).delay(0.6).onComplete(text, [text] { text->release(); });
}

void ShieldNum::init() {
    QMSprite::init();
    addGlyphs(std::to_string(value_), {},
              {.type = "fightNum_B", .algin = GlyphAlign::Center, .spacingX = kGlyphOverlap});
    setPosition(feet_ - Point{0, kShieldHeight});
    tween(this, 0.6).to(prop::y, y() - 150).onComplete(this, [this] { release(); });
}

}
