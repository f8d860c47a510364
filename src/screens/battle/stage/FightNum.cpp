/*
 * Turns a change of hit points into rising glyphs and holds the battle's step until they have
 * gone. of() picks font and text, the constructor stores them, and init() puts the text on the
 * stage and animates it. ShieldNum is a separate, simpler display that holds no step.
 */
#include "screens/battle/stage/FightNum.h"

#include <cstdlib>
#include <utility>

#include "screens/battle/stage/FightStage.h"
#include "ui/Controls.h"
#include "ui/assets/QMutils.h"
#include "ui/text/QMBitmapText.h"

namespace veyra {
namespace {

constexpr int kGlyphOverlap = 5;
constexpr double kNumberHeight = 50;
constexpr double kShieldHeight = 100;

}

std::optional<FightNum::Look> FightNum::of(const SkillValue::Entry& hit) {
    return of(hit.value, hit.critical(), hit.dodged, hit.absorbed, hit.invincible, hit.executed);
}

std::optional<FightNum::Look> FightNum::of(std::int32_t change, bool critical, bool dodged, bool absorbed,
                                           bool invincible, bool executed) {
    // The order decides when several flags are set: a dodge beats the rest, then invincible,
    // executed and absorbed. They come before the test for 0, so such a hit shows its word even
    // with no change.
    if (dodged) return Look{"fightNum_Y", "d"};
    if (invincible) return Look{"fightNum_O", "0"};
    if (executed) return Look{"fightNum_O", "2"};
    if (absorbed) return Look{"fightNum_O", "1"};
    if (change == 0) return std::nullopt;

    // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart. A
    // critical -250 gives "c250", a plain one "250"; for healing the critical flag is ignored.
    const std::string digits = std::to_string(std::abs(std::int64_t{change}));
    if (change > 0) return Look{"fightNum_G", digits};
    return critical ? Look{"fightNum_R", "c" + digits} : Look{"fightNum_Y", digits};
}

void FightNum::initFightNum() {
    for (const auto* font : {"fightNum_R", "fightNum_G", "fightNum_Y", "fightNum_B"}) {
        make<QMBitmapText>("0123456789", Point{}, GlyphStyle{.type = font})->release();
    }
}

FightNum::FightNum(std::int32_t change, double x, double y, bool critical, bool dodged, bool absorbed, bool invincible,
                   bool executed)
    : at_{x, y}, look_(of(change, critical, dodged, absorbed, invincible, executed)) {}

// The last rise keeps the number until it ends; then the text goes, and with the number its pending id.
void FightNum::init() {
    auto* stage = FightStage::instance();
    if (!look_ || !stage) return;
    fightId_ = stage->holdStep("fightNum");
    const Point start = at_ - Point{0, kNumberHeight};
    text_ = make<QMBitmapText>(look_->text, Point{}, GlyphStyle{.type = look_->font, .spacingX = kGlyphOverlap});
    QMutils::rePivot(*text_);
    auto* text = stage->numContainer->addChild(text_, start).get();
    text->setScale(0.1);
    text->setAlpha(0);
    // The rises aim at fixed heights and are spaced by their delays. For a figure at y 600 the
    // text starts at 550, reaches 510 after 0.1 s and 410 after 0.6 s, then fades out at 370 by
    // 0.8 s.
    const auto rise = [text](double y, double seconds) { return QMSprite::tween(text, seconds).to(prop::y, y); };
    rise(start.y - 40, 0.1).to(prop::scale, 1).to(prop::alpha, 1).transition(Transition::EaseOutBack);
    rise(start.y - 140, 0.5).delay(0.1);
    // Releasing the text ends this call's owner, and perhaps the number with it: what is let go is taken out first.
    rise(start.y - 180, 0.2).to(prop::alpha, 0).delay(0.6).onComplete(text, [self = refOf(this)] {
        auto pendingId = std::move(self->fightId_);
        const auto risen = std::move(self->text_);
        risen->release();
        pendingId.reset();
    });
}

void showFightNum(const FightStage& stage, const FightItem& unit, const SkillValue::Entry& hit) {
    const Point at = stage.avaPos(unit);
    // The result isn't kept here: the last tween's callback holds the number alive. One that shows
    // nothing goes at once.
    make<FightNum>(hit.value, at.x, at.y, hit.critical(), hit.dodged, hit.absorbed, hit.invincible, hit.executed);
}

void ShieldNum::init() {
    QMSprite::init();
    addGlyphs(std::to_string(value_), {},
              {.type = "fightNum_B", .algin = GlyphAlign::Center, .spacingX = kGlyphOverlap});
    setPosition(feet_ - Point{0, kShieldHeight});
    // Reads y() as its start, so the position must be set before. With the feet at 600 it rises
    // from 500 to 350.
    tween(this, 0.6).to(prop::y, y() - 150).onComplete(this, [this] { release(); });
}

}
