/*
 * Drives the battle's buttons, bars, buff icons, maps and stage with simulated taps and a
 * simulated clock, then reads the resulting display objects. A test first registers the pictures
 * and table rows its display needs, builds the display, moves time on with `advance` in seconds,
 * and checks children, scales, positions or log lines. Waits are set a little before or after a
 * limit, so a changed duration in a display needs its waits changed here too. The stage on show,
 * the tables and the asset store are shared state, which is why several tests release what they
 * made before going on.
 */
#include <cmath>

#include "config/GameData.h"
#include "model/fight/FightFormat.h"
#include "platform/Time.h"
#include "screens/battle/FightAssets.h"
#include "screens/battle/hud/FightButton.h"
#include "screens/battle/stage/BuffIcon.h"
#include "screens/battle/stage/FightMap.h"
#include "screens/battle/stage/FightNum.h"
#include "screens/battle/stage/FightStage.h"
#include "screens/battle/stage/HeroBlood.h"
#include "screens/battle/stage/UnitFigure.h"
#include "screens/common/RoleSkillBtn.h"
#include "screens/common/RoleSkillClip.h"
#include "screens/common/ViewDesigner.h"
#include "screens/result/FightFail.h"
#include "support/Json.h"
#include "support/Log.h"
#include "tests/ui/UiFixture.h"
#include "ui/Controls.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/assets/QMutils.h"
#include "ui/core/QMGame.h"
#include "ui/primitives/CroppedImage.h"
#include "ui/primitives/QMImage.h"
#include "ui/text/StrokeQuadText.h"
#include "ui/widget/ProgressClipBar.h"

namespace veyra::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

using BattleDisplays = UiFixture;

// Puts one exclusive-skill button in the middle of the design area, where the tests tap, and
// counts its callbacks in `presses_`. The background picture is registered before the button is
// made, so that the button can find it.
class ExclusiveButton : public UiFixture {
protected:
    ExclusiveButton() {
        addPictures({"fight_role_exclusive_bg"});
        button_ = world().addChild(make<FightExSkillBtn>("1", [this] { ++presses_; }), kDesignCenter);
    }

    Ref<FightExSkillBtn> button_;
    int presses_ = 0;
};

TEST_F(ExclusiveButton, TakesOneTapOnceItsCoverHasGone) {
    // The argument is the ready share, so 1 asks for a full uncovering, which takes this kind of
    // button one second. The tap at 0.9 s therefore comes too early, and those at 1.1 s find the
    // button open.
    button_->updateCooldown(1);
    advance(0.9);
    tapAt(kDesignCenter);
    EXPECT_EQ(presses_, 0);

    advance(0.2);
    tapAt(kDesignCenter);
    // The second tap has no effect, because a pressed button takes no further press until it is
    // recovered or uncovered again.
    tapAt(kDesignCenter);
    EXPECT_EQ(presses_, 1);

    // Recovering a pressed button opens it at once, with no cover to wait for, so the next tap
    // brings the count to 2.
    button_->recover();
    tapAt(kDesignCenter);
    EXPECT_EQ(presses_, 2);
}

// The button keeps one press effect, made with it, and lays it on top for half a second after each press.
TEST_F(ExclusiveButton, ShowsItsOwnPressEffectForAMomentAfterAPress) {
    // The last child is the one drawn on top. The lambda gives null unless that child is the press
    // effect, so a non-null result says both that the effect exists and that it lies uppermost.
    const auto effectOnTop = [this]() -> Ref<DisplayObject> {
        const auto top = button_->getChildAt(button_->numChildren() - 1);
        return top && top->name() == "equipLvUp" ? top : nullptr;
    };
    EXPECT_FALSE(effectOnTop());
    button_->updateCooldown(1);
    advance(1.1);
    tapAt(kDesignCenter);
    const auto effect = effectOnTop();
    ASSERT_TRUE(effect);
    // Slightly more than the half second of the effect, so it must have left the top by now.
    advance(0.6);
    EXPECT_FALSE(effectOnTop());

    button_->recover();
    tapAt(kDesignCenter);
    // Compares pointers: the second press has to bring back the very object of the first, not a
    // new effect of the same name.
    EXPECT_EQ(effectOnTop(), effect);
}

// The cast comes halfway through the one-second uncovering. If the move already under way were
// left running, it would finish during the two seconds that follow and open the button again.
// `hasCooldown` is true when the button is ready to press, so false here means covered.
TEST_F(ExclusiveButton, StaysCoveredIfTheSkillIsCastWhileTheCoverMoves) {
    button_->updateCooldown(1);
    advance(0.5);
    button_->startCooldown();
    advance(2);
    EXPECT_FALSE(button_->hasCooldown());
}

TEST_F(ExclusiveButton, IsNeverReadyAgainAfterItsLastUse) {
    button_->updateCooldown(1);
    advance(1.1);
    // A count of zero is final. Neither `recover`, which otherwise reopens a pressed button, nor a
    // complete uncovering makes it take a tap after that.
    button_->updateCount(0);
    button_->recover();
    button_->updateCooldown(1);
    advance(2);
    tapAt(kDesignCenter);
    EXPECT_EQ(presses_, 0);
}

TEST_F(ExclusiveButton, TellsItsUsesLeftInOutlinedTextOverItsLowerHalf) {
    Ref<StrokeQuadText> uses;
    // Stops at the first outlined text among the children, and the assertion after the loop guards
    // the later uses of the pointer.
    for (int index = 0; index < button_->numChildren() && !uses; ++index) {
        uses = std::dynamic_pointer_cast<StrokeQuadText>(button_->getChildAt(index));
    }
    ASSERT_TRUE(uses);
    EXPECT_EQ(uses->text(), "0");
    button_->updateCount(1);
    EXPECT_EQ(uses->text(), "1");
    EXPECT_DOUBLE_EQ(uses->textWidth(), 50);
    EXPECT_DOUBLE_EQ(uses->textHeight(), 30);
    // With a width of 50 the left edge has to stand at -25, since -25 + 50 / 2 = 0. The button's
    // own origin is its middle, which is also why a `y` of at least 0 means the lower half.
    EXPECT_DOUBLE_EQ(uses->x() + uses->textWidth() / 2, 0) << "centred across the button";
    EXPECT_GE(uses->y(), 0) << "in its lower half";
}

// The last use is counted when the pressed skill leaves the queue, before its cast covers the button.
TEST_F(ExclusiveButton, LosesItsPressedGlowWhenItsLastUseIsTaken) {
    addPictures({"jinengblue_0", "jinengorange_0"}, {80, 80});
    button_->updateCooldown(1);
    advance(1.1);
    tapAt(kDesignCenter);
    ASSERT_TRUE(find("jinengorange_"));

    // Neither `startCooldown` nor any passing of time follows, so the count alone has to remove
    // the pressed glow, and it must not bring back the blue glow of a ready button.
    button_->updateCount(0);
    EXPECT_FALSE(find("jinengorange_"));
    EXPECT_FALSE(find("jinengblue_"));
}

TEST_F(BattleDisplays, EachKindOfSkillButtonUncoversAtItsOwnPaceAndCoversAgainWhenCast) {
    using Kind = FightButton::Kind;
    addPictures({"fightUi_operate_sk_100001_1", "fight_role_exclusive_bg", "fight_skill_dragon_bg", "jinengblue_0",
                 "jinengorange_0"},
                {80, 80});
    // One row for each kind: `coverSeconds` is how long the cover takes to reach a newly set
    // share, `waitingScale` the button's scale while it is not ready, and `glows` whether it shows
    // the blue ready clip and the orange pressed clip.
    const struct {
        Kind kind;
        std::string icon;
        double coverSeconds;
        double waitingScale;
        bool glows;
    } cases[] = {
        {Kind::FightRoleSkillBtn, "fightUi_operate_sk_100001_1", 0.1, 0.5, true},
        {Kind::FightExSkillBtn, "fight_role_exclusive_bg", 1, 1, true},
        {Kind::FightDragonBtn, "fight_skill_dragon_bg", 0.1, 1, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.icon);
        int presses = 0;
        const auto button = world().addChild(FightButton::of(expected.kind, "", [&] { ++presses; }), kDesignCenter);
        ASSERT_TRUE(find(expected.icon));
        // The cover is recognised by its type, as the cropped image among the button's children.
        // The raw pointer stays usable because the button holds the child until the end of the
        // round.
        const DisplayObject* cover = nullptr;
        for (const auto& child : button->children()) {
            if (dynamic_cast<const CroppedImage*>(child.get())) cover = child.get();
        }
        ASSERT_TRUE(cover);
        // The cover's height against the icon's gives the share still hidden: on an 80-unit icon,
        // a cover 60 units high counts as 0.75.
        const auto coverShare = [&] { return cover->height() / find(expected.icon)->height(); };
        const auto glowing = [&](std::string_view clip) { return find(clip) != nullptr; };
        // The complete waiting state: not ready, at the waiting scale, covered in full and without
        // either glow. It is checked both on a new button and again after a cast.
        const auto waiting = [&] {
            EXPECT_FALSE(button->hasCooldown());
            EXPECT_DOUBLE_EQ(button->scaleX(), expected.waitingScale);
            EXPECT_DOUBLE_EQ(coverShare(), 1);
            EXPECT_FALSE(glowing("jinengblue_") || glowing("jinengorange_"));
        };
        waiting();

        // A ready share of 0.25 leaves 1 - 0.25 = 0.75 covered. The wait runs 0.05 s past the end
        // of the move, so the cover has come to rest when it is measured.
        button->updateCooldown(0.25);
        advance(expected.coverSeconds + 0.05);
        EXPECT_NEAR(coverShare(), 0.75, 0.01);
        button->updateCooldown(1);
        // Checks both sides of the limit: 0.05 s before the move ends the button is still closed,
        // and 0.05 s after it the button is ready. For the exclusive button these moments are 0.95
        // s and 1.05 s.
        advance(expected.coverSeconds - 0.05);
        EXPECT_FALSE(button->hasCooldown());
        advance(0.1);
        EXPECT_TRUE(button->hasCooldown());
        EXPECT_DOUBLE_EQ(button->scaleX(), 1);
        EXPECT_EQ(glowing("jinengblue_"), expected.glows);

        tapAt(kDesignCenter);
        EXPECT_EQ(presses, 1);
        EXPECT_FALSE(glowing("jinengblue_"));
        EXPECT_EQ(glowing("jinengorange_"), expected.glows);
        // After a cast, `recover` does not reopen the button. It undoes a press that led to no
        // cast, so the order of these two calls matters.
        button->startCooldown();
        button->recover();
        waiting();
        // The next round puts its button at the same point and searches by name again, so this one
        // has to be gone before that.
        button->release();
    }
}

// Each kind has its stand-in picture; the dragon's stands in for a missing dragon only.
TEST_F(BattleDisplays, ASkillButtonWithoutItsPictureShowsItsKindsStandIn) {
    using Kind = FightButton::Kind;
    addPictures({"fightUi_operate_sk_100001_1", "fight_role_exclusive_bg", "fight_skill_dragon_bg"}, {80, 80});
    const struct {
        Kind kind;
        std::string skillId;
        std::string shown;
    } cases[] = {
        {Kind::FightRoleSkillBtn, "109999", "fightUi_operate_sk_100001_1"},
        {Kind::FightExSkillBtn, "109999", "fight_role_exclusive_bg"},
        {Kind::FightDragonBtn, "", "fight_skill_dragon_bg"},
        {Kind::FightDragonBtn, "119999", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.skillId);
        const auto button = world().addChild(FightButton::of(expected.kind, expected.skillId, nullptr), kDesignCenter);
        for (const auto* stand : {"fightUi_operate_sk_100001_1", "fight_role_exclusive_bg", "fight_skill_dragon_bg"}) {
            EXPECT_EQ(find(stand) != nullptr, expected.shown == stand) << stand;
        }
        button->release();
    }
}

TEST_F(BattleDisplays, TheBarMeasuresLargeHitPointsInLayers) {
    // A layer holds 50000 hit points, or the whole maximum where that is smaller: 15000 of 30000
    // gives one layer at 0.5. Hit points are capped at the maximum, so 90000 of 70000 counts as
    // 70000, a full layer and 20000 / 50000 = 0.4. Beyond five full layers the sixth shows at full
    // width even for a single point, as 250001 does.
    const struct {
        double maxHp, hp;
        std::vector<double> widths;
    } cases[] = {{30000, 15000, {0.5}},
                 {30000, 0, {}},
                 {70000, 90000, {1, 0.4}},
                 {300000, 250000, {1, 1, 1, 1, 1}},
                 {300000, 250001, {1, 1, 1, 1, 1, 1}}};
    for (const auto& [maxHp, hp, expected] : cases) {
        const auto bar = make<HeroBlood>(maxHp);
        bar->setHp(hp);
        std::vector<double> widths;
        for (int index = 0; index < 6; ++index) {
            const auto layer = bar->getChildByName("heroBlood_" + std::to_string(index));
            // Hidden layers are skipped, so the list holds just the widths on show, and no hit
            // points at all give an empty list.
            if (layer->visible()) widths.push_back(layer->scaleX());
        }
        EXPECT_THAT(widths, Pointwise(DoubleNear(1e-9), expected)) << hp;
        // The extra mark goes with the sixth layer: it is hidden at exactly 250000 and appears at
        // 250001.
        EXPECT_EQ(bar->getChildByName("heroBlood_kulou")->visible(), expected.size() == 6) << hp;
    }
}

TEST_F(BattleDisplays, TheBarStaysASecondAfterItsLastChange) {
    const auto layer = world().addSprite();
    const auto bar = layer->addChild(make<HeroBlood>(100));
    EXPECT_DOUBLE_EQ(bar->scaleX(), 1.3);
    bar->setTargetHp(80);
    advance(0.5);
    // The second change restarts the wait. At the next check 1.6 s have passed since the first
    // change but 1.1 s since this one, and the bar must still be there. The negative target also
    // shows that hit points stop at zero.
    bar->setTargetHp(-5);
    advance(1.1);
    EXPECT_EQ(bar->hp(), 0);
    EXPECT_EQ(bar->parent(), layer.get());
    EXPECT_TRUE(bar->visible());
    advance(0.2);
    EXPECT_EQ(bar->parent(), nullptr) << "the bar leaves the stage until its next change";
}

TEST_F(BattleDisplays, TheBarChangedLastLiesOnTop) {
    const auto layer = world().addSprite();
    const auto first = layer->addChild(make<HeroBlood>(100));
    const auto second = layer->addChild(make<HeroBlood>(100));
    // Both bars share one parent, where index 1 is the upper place. Each change has to move its
    // bar to the end of the child list, whichever bar was added later.
    first->setTargetHp(50);
    EXPECT_EQ(layer->getChildAt(1), first);
    second->setTargetHp(50);
    EXPECT_EQ(layer->getChildAt(1), second);
}

TEST_F(BattleDisplays, AGaugeIsCroppedAlikeOnAnyDevice) {
    for (const double pixelsPerUnit : {1.0, 1.5}) {
        const auto gauge = make<CroppedImage>(TextureRegion::fromBitmap(Bitmap(40, 40), 1 / pixelsPerUnit));
        // The expected sizes are taken from the uncropped gauge, so the check holds for whatever
        // size the region's scale gives it. Showing the full width and a quarter of the height
        // must leave exactly those shares.
        const Size whole = gauge->size();
        gauge->setShown(1, 0.25);
        EXPECT_DOUBLE_EQ(gauge->width(), whole.width);
        EXPECT_DOUBLE_EQ(gauge->height(), whole.height / 4);
    }
}

TEST_F(BattleDisplays, ADefeatBannerThatLeavesTheStageEndsItsFiguresAndPlaysAgainWhenItComesBack) {
    const auto banner = world().addChild(make<FightFail>());
    ASSERT_EQ(banner->numChildren(), 2) << "the banner and its cloud";
    // The test's own reference keeps the banner alive off the stage, so the same object can be
    // added again and has to build its two children anew.
    banner->removeFromParent();
    EXPECT_EQ(banner->numChildren(), 0);
    world().addChild(banner);
    EXPECT_EQ(banner->numChildren(), 2);
}

TEST(FightNum, WordsComeBeforeDigits) {
    using Look = FightNum::Look;
    // The rows fix the order of precedence. A dodge beats the value and invincibility, so -9 shows
    // "d" and no 9. Invincibility beats an execution, which in turn beats absorption. Otherwise
    // the value shows without its sign, and a critical factor changes the font and adds "c" to
    // losses but not to gains: -1234 gives "c1234", while 500 stays "500". An entry with nothing
    // set gives no number.
    const std::pair<SkillValue::Entry, std::optional<Look>> cases[] = {
        {{.value = -12}, Look{"fightNum_Y", "12"}},
        {{.value = -1234, .critFactor = 1.5}, Look{"fightNum_R", "c1234"}},
        {{.value = 500, .critFactor = 1.5}, Look{"fightNum_G", "500"}},
        {{.value = -9, .dodged = true, .invincible = true}, Look{"fightNum_Y", "d"}},
        {{.invincible = true, .executed = true}, Look{"fightNum_O", "0"}},
        {{.absorbed = true, .executed = true}, Look{"fightNum_O", "2"}},
        {{.absorbed = true}, Look{"fightNum_O", "1"}},
        {{}, std::nullopt},
    };
    for (const auto& [hit, number] : cases) EXPECT_EQ(FightNum::of(hit), number) << hit.value;
}

// The battle's loading looks up the digits of the four number fonts before the fight shows: a set that lacks them is
// told then, and not at the first hit.
TEST_F(BattleDisplays, TheNumberFontsDigitsAreLookedUpBeforeTheFight) {
    // No number pictures are registered here, so each lookup leaves one message: four fonts of ten
    // digits make 40. They run font by font, which puts the first digit of the second font at
    // index 10 and the last digit of the fourth at index 39.
    FightNum::initFightNum();
    ASSERT_EQ(missing_.size(), 40u);
    EXPECT_EQ(missing_.front(), R"(missing picture "fightNum_R_0")");
    EXPECT_EQ(missing_[10], R"(missing picture "fightNum_G_0")");
    EXPECT_EQ(missing_[20], R"(missing picture "fightNum_Y_0")");
    EXPECT_EQ(missing_.back(), R"(missing picture "fightNum_B_9")");
}

TEST_F(BattleDisplays, BuffIconsTakeTurns) {
    addPictures({"a", "b", "c"});
    const auto slot = make<BuffIcon>();
    slot->addBuffIcon("a");
    EXPECT_EQ(slot->getChildAt(0)->alpha(), kNearlyOpaque);
    // Placed by its middle: the picture lies at the slot's origin, about the slot's pivot.
    EXPECT_EQ(slot->getChildAt(0)->position(), (Point{0, 0}));
    EXPECT_EQ((Point{slot->pivotX(), slot->pivotY()}), (Point{20.5, 20.5}));
    // The second "a" adds no new place but counts as another holder, so the list reads a, b, c.
    for (const auto* name : {"b", "a", "c"}) slot->addBuffIcon(name);
    // The first change comes within a second of the icons' arrival and the later ones follow every
    // 2.5 s, so the loop meets b, c and a in turn and ends with "b" on show again.
    advance(1);
    for (const auto* name : {"b", "c", "a"}) {
        EXPECT_EQ(slot->shownName(), name);
        advance(2.5);
    }
    // Removing the icon on show moves straight to the one that takes its place, without waiting
    // for the next turn.
    slot->removeBuffIcon("b");
    EXPECT_EQ(slot->shownName(), "c");
    // Two buffs brought "a": it keeps its turn until both have ended.
    slot->removeBuffIcon("a");
    advance(2.5);
    EXPECT_EQ(slot->shownName(), "a");
    slot->removeBuffIcon("a");
    EXPECT_EQ(slot->shownName(), "c");
    // With a single icon left there is nothing to change to, so it must not be caught fading after
    // two further turns.
    advance(5);
    EXPECT_EQ(slot->getChildAt(0)->alpha(), kNearlyOpaque);
    slot->removeBuffIcon("c");
    EXPECT_FALSE(slot->isShow());
}

// Each icon keeps the picture it came with, also when the pictures of that name are loaded anew meanwhile.
TEST_F(BattleDisplays, ABuffIconKeepsThePictureItArrivedWith) {
    addPictures({"a", "b"});
    const auto arrived = QMutils::getTexture("b");
    const auto slot = make<BuffIcon>();
    for (const auto* name : {"a", "b"}) slot->addBuffIcon(name);
    // Replaces the picture while "b" is still waiting for its turn. The slot therefore has to take
    // hold of the picture on arrival, not when it first shows it.
    addPictures({"b"}, {60, 60});
    // Without a really different texture under that name, the last check would pass whatever the
    // slot did.
    ASSERT_NE(QMutils::getTexture("b"), arrived);
    advance(1);
    ASSERT_EQ(slot->shownName(), "b");
    EXPECT_EQ(dynamic_cast<const QMImage&>(*slot->getChildAt(0)).texture(), arrived);
}

// The turns go by place in the list: an icon that leaves before the one on show moves the rest up by one place.
TEST_F(BattleDisplays, ARemovedIconLeavesTheTurnAtItsPlace) {
    addPictures({"a", "b", "c", "d"});
    const auto slot = make<BuffIcon>();
    for (const auto* name : {"a", "b", "c", "d"}) slot->addBuffIcon(name);
    advance(1 + 2.5);
    ASSERT_EQ(slot->shownName(), "c");
    // "c" stays on show but moves from index 2 to index 1, while the turn stays at 2. The next
    // turn is 3, past the three icons left, so it wraps to the first, "b", and "d" is passed over
    // this time.
    slot->removeBuffIcon("a");
    EXPECT_EQ(slot->shownName(), "c");
    advance(2.5);
    EXPECT_EQ(slot->shownName(), "b");
}

TEST_F(BattleDisplays, AnEmptiedSlotKeepsItsPlaceInTheTurns) {
    addPictures({"a", "b", "c", "d", "e"});
    const auto slot = make<BuffIcon>();
    for (const auto* name : {"a", "b", "c"}) slot->addBuffIcon(name);
    advance(1 + 2.5);
    ASSERT_EQ(slot->shownName(), "c");
    // Emptying the slot leaves the turn at index 2. Were it set back to 0, the first change after
    // the new icons arrive would already show "e".
    for (const auto* name : {"a", "b", "c"}) slot->removeBuffIcon(name);
    ASSERT_FALSE(slot->isShow());

    // The turn after the third place is the first one's.
    slot->addBuffIcon("d");
    EXPECT_EQ(slot->shownName(), "d");
    slot->addBuffIcon("e");
    // One turn passes within this second, and it goes to the first place, so "d" stays.
    advance(1);
    EXPECT_EQ(slot->shownName(), "d");
    advance(2.5);
    EXPECT_EQ(slot->shownName(), "e");
}

TEST_F(BattleDisplays, TheSlotOfTheLatestBuffLiesOnTop) {
    addPictures({"a", "b"});
    const auto layer = world().addSprite();
    const auto first = layer->addChild(make<BuffIcon>());
    const auto second = layer->addChild(make<BuffIcon>());
    second->addBuffIcon("a");
    // The slot that was added first has to rise above the other, so it is the latest buff that
    // decides the order, not the order of creation.
    first->addBuffIcon("b");
    EXPECT_EQ(layer->getChildAt(1), first);
    // Even a buff whose icon the slot already shows.
    second->addBuffIcon("a");
    EXPECT_EQ(layer->getChildAt(1), second);
}

TEST_F(BattleDisplays, ASlotStandsInItsLayerOnlyWhileItHoldsIcons) {
    addPictures({"a", "b"});
    const auto layer = world().addSprite();
    const auto other = layer->addChild(make<BuffIcon>(layer));
    // Given a layer but not added to it, the slot stays outside until its first icon. Losing its
    // last icon takes it out again, and a later icon has to put it back on top of `other`.
    const auto slot = make<BuffIcon>(layer);
    EXPECT_EQ(slot->parent(), nullptr);
    slot->addBuffIcon("a");
    other->addBuffIcon("b");
    slot->removeBuffIcon("a");
    EXPECT_EQ(slot->parent(), nullptr);
    EXPECT_EQ(slot->numChildren(), 0);
    slot->addBuffIcon("a");
    EXPECT_EQ(layer->getChildAt(layer->numChildren() - 1), slot);
    EXPECT_EQ(slot->shownName(), "a");
}

TEST_F(BattleDisplays, TheArmourRingStartsHalfFull) {
    addPictures({"shieldBlood"}, {20, 20});
    const auto bar = make<HeroBlood>(100);
    // The ring is the last child of the bar, and its gauge is the ring's second child. The test
    // relies on both places, so children added after them would break these lookups.
    const auto ring = std::dynamic_pointer_cast<DisplayContainer>(bar->getChildAt(bar->numChildren() - 1));
    ASSERT_TRUE(ring);
    const auto gauge = std::dynamic_pointer_cast<CroppedImage>(ring->getChildAt(1));
    ASSERT_TRUE(gauge);
    // Half of the 20-unit picture is cut off across its width, while the height stays whole.
    EXPECT_DOUBLE_EQ(gauge->width(), 10);
    EXPECT_DOUBLE_EQ(gauge->height(), 20);
    // A bar of its own, whose percentage the unit sets.
    const auto asBar = std::dynamic_pointer_cast<ProgressClipBar>(ring);
    ASSERT_TRUE(asBar);
    EXPECT_DOUBLE_EQ(asBar->index(), 50);
}

TEST_F(BattleDisplays, ABuffClipWithoutARowShowsNothingAndSaysSo) {
    // Declared before the lifetime that the listener is tied to, and so destroyed after it.
    std::vector<std::string> lines;
    const Lifetime lifetime;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) { lines.push_back(line); });
    const auto figure = world().addChild(make<UnitFigure>(Value(), Team::Attacker));
    const int parts = figure->numChildren();
    figure->showState("270099");
    figure->removeState("270098");
    // Showing and removing an unknown state each log the message once, which makes two. The text
    // is compared in full, so any change to its wording has to be made here as well.
    EXPECT_EQ(std::ranges::count(lines, "BuffItem:配置文件-BuffType有错误字段值"), 2);
    EXPECT_EQ(figure->numChildren(), parts);
    EXPECT_TRUE(figure->ava().visible());
}

TEST_F(BattleDisplays, AFigureTakesOffAllItsStateClipsAtOnce) {
    // The first row is marked as replacing the body, the second is not. Taking both off together
    // must therefore also bring the body back.
    GameData::loadTable("buffState", *parseJson(R"([{"id": 430901, "mcName": "stone", "removeAva": 1},
                                                    {"id": 430902, "mcName": "flame"}])"));
    const auto figure = world().addChild(make<UnitFigure>(Value(), Team::Attacker));
    figure->showState("430901");
    figure->showState("430902");
    EXPECT_FALSE(figure->ava().visible()) << "a clip that replaces the body hides it";
    figure->removeAllStates();
    EXPECT_TRUE(figure->ava().visible());
    figure->showState("430901");
    EXPECT_FALSE(figure->ava().visible()) << "a clip taken off with the rest can be shown again";
}

TEST_F(BattleDisplays, AMapKeepsItsRowAndPutsItsForegroundAboveTheUnits) {
    GameData::loadTable("fightMap", *parseJson(R"([{"id": 340001, "map": "mapBack", "clip": "mapFront"},
                                                   {"id": 340002, "map": "mapBack"}])"));
    addPictures({"mapBack"}, {640, 960});
    const auto foreground = world().addSprite();
    const auto map = make<FightMap>(340001, *foreground);
    // The map turns about its own middle, which stands in the middle of the field.
    EXPECT_EQ(map->getChildAt(0)->position(), (Point{0, 0}));
    EXPECT_EQ((Point{map->pivotX(), map->pivotY()}), (Point{320, 480}));
    EXPECT_EQ(map->position(), (Point{320, 480}));
    EXPECT_EQ(map->config()["map"].toText(), "mapBack");
    EXPECT_EQ(map->config()["clip"].toText(), "mapFront");
    ASSERT_EQ(foreground->numChildren(), 1);
    EXPECT_DOUBLE_EQ(foreground->getChildAt(0)->scaleX(), 2);
    // This map is a temporary that nothing keeps, so its row is read within the same statement.
    EXPECT_EQ(make<FightMap>(340002, *foreground)->config()["id"].toInt(), 340002);
    EXPECT_EQ(foreground->numChildren(), 1) << "a row without a foreground adds none";
    // An id without a row gives a null row, and the map can still be made.
    EXPECT_TRUE(make<FightMap>(-1, *foreground)->config().isNull());
    // The foreground sits in a layer that belongs to someone else, so releasing the map has to
    // take it out of there explicitly.
    map->release();
    EXPECT_EQ(foreground->numChildren(), 0);

    // Made from its id alone, a map puts its foreground into the layer of the stage on show.
    const Battle battle(make<FightFormat>(Value(), FightType::FIGHTTYPE_PVE));
    const auto stage = world().addChild(make<FightStage>(battle));
    const auto staged = make<FightMap>(340001);
    ASSERT_EQ(stage->mapClipContainer->numChildren(), 1);
    EXPECT_DOUBLE_EQ(stage->mapClipContainer->getChildAt(0)->scaleX(), 2);
    staged->release();
    EXPECT_EQ(stage->mapClipContainer->numChildren(), 0);
    stage->release();
}

TEST_F(BattleDisplays, TheStageOfTheBattleOnShowIsAtHandUntilItIsReleased) {
    const Battle battle(make<FightFormat>(Value(), FightType::FIGHTTYPE_PVE));
    // Making a stage is enough to register it, without adding it to the world, and releasing it
    // clears the pointer. Each test that makes a stage depends on this, because a pointer left
    // over would reach into the next one.
    EXPECT_EQ(FightStage::instance(), nullptr);
    const auto first = make<FightStage>(battle);
    EXPECT_EQ(FightStage::instance(), first.get());
    first->release();
    EXPECT_EQ(FightStage::instance(), nullptr);

    const auto next = make<FightStage>(battle);
    EXPECT_EQ(FightStage::instance(), next.get());
    next->release();
    EXPECT_EQ(FightStage::instance(), nullptr);
}

// The clock's hook sorts the heroes by depth once more than 0.03 s has gathered, keeping the order of equal depths.
TEST_F(BattleDisplays, TheStageSortsItsHeroesByDepthEveryThreeHundredthsOfASecond) {
    const Battle battle(make<FightFormat>(Value(), FightType::FIGHTTYPE_PVE));
    const auto stage = make<FightStage>(battle);
    // Depth is the `y` coordinate: smaller values come first in the child list and are drawn
    // behind. The lowest hero is added first, so the order is wrong until a sort has run.
    const auto low = stage->heroContainer->addSprite({0, 300});
    const auto first = stage->heroContainer->addSprite({0, 200});
    const auto second = stage->heroContainer->addSprite({0, 200});
    stage->advanceTime(0.02);
    EXPECT_EQ(stage->heroContainer->getChildAt(0), low) << "not yet 0.03 s";
    // The two steps add up to 0.04 s, which passes the limit of 0.03 s, although neither does so
    // alone.
    stage->advanceTime(0.02);
    EXPECT_EQ(stage->heroContainer->getChildAt(0), first);
    EXPECT_EQ(stage->heroContainer->getChildAt(1), second);
    EXPECT_EQ(stage->heroContainer->getChildAt(2), low);
    stage->release();
}

TEST_F(BattleDisplays, AShakeThatIsStartedAgainStillEndsAtRest) {
    const Battle battle(make<FightFormat>(Value(), FightType::FIGHTTYPE_PVE));
    const auto stage = make<FightStage>(battle);
    // The second blow lands while the layers are still displaced by the first. If it took that
    // position as its place of rest, the layers would end away from the origin.
    for (int blow = 0; blow < 2; ++blow) {
        stage->strike();
        advance(0.3);
        EXPECT_LT(stage->bgContainer->x(), 0);
        EXPECT_LT(stage->heroContainer->y(), 0);
    }
    advance(1.5);
    EXPECT_EQ(stage->bgContainer->position(), Point());
    EXPECT_EQ(stage->heroContainer->position(), Point());
}

TEST_F(BattleDisplays, TheHeroLayerIsSortedByDepthFromTheFirstWavesSetUp) {
    const Battle battle(make<FightFormat>(Value(), FightType::FIGHTTYPE_PVE));
    const auto stage = make<FightStage>(battle);
    const auto lower = stage->heroContainer->addSprite({0, 500});
    const auto higher = stage->heroContainer->addSprite({0, 300});
    // More than three sorting intervals pass and the order stays wrong, because the clock does not
    // drive the sorting before `startDepthSort`.
    advance(0.1);
    EXPECT_EQ(stage->heroContainer->getChildAt(0), lower);

    stage->startDepthSort();
    // A repeated start must not hook the stage to the clock twice. Otherwise one step of 0.02 s
    // would count as 0.04 s and sort too early, which the next check would notice.
    stage->startDepthSort();
    advance(0.02);
    EXPECT_EQ(stage->heroContainer->getChildAt(0), lower);
    advance(0.02);
    EXPECT_EQ(stage->heroContainer->getChildAt(0), higher);
}

TEST_F(BattleDisplays, TheHeroesStopShakingAtTheirFirstStepThatBeginsAfterTheBackgroundsLast) {
    const Battle battle(make<FightFormat>(Value(), FightType::FIGHTTYPE_PVE));
    const auto stage = make<FightStage>(battle);
    // Two background steps of 0.05 s are both under way before the heroes' first step begins at 0.1 s.
    stage->strike(2, 30, 0.05);
    // At 0.125 s the heroes are in the middle of the step begun at 0.1 s. By 0.175 s that step is
    // over and no other may have followed it.
    advance(0.125);
    EXPECT_LT(stage->heroContainer->y(), 0);
    advance(0.05);
    EXPECT_EQ(stage->heroContainer->position(), Point());
    EXPECT_EQ(stage->bgContainer->position(), Point());
}

TEST_F(BattleDisplays, AFloatGoesUpAndBackUntilItsDisplayIsReleased) {
    // Taken before the float starts, so that the last check can tell whether the release also
    // ended the repeating animation.
    const auto idle = QMGame::juggler().activeCount();
    const auto display = world().addSprite({0, 100});
    ViewDesigner::setFloat(*display, 1, 16, 0.5);
    // The rise takes 1 s and covers 16 units, from 100 to 84, then rests for 0.5 s, so 1.2 s falls
    // within the rest at the top. The way back ends at 2.5 s, and 2.8 s falls within the rest at
    // the bottom.
    advance(1.2);
    EXPECT_DOUBLE_EQ(display->y(), 84);
    advance(1.6);
    EXPECT_DOUBLE_EQ(display->y(), 100);
    display->release();
    advance(1);
    EXPECT_EQ(QMGame::juggler().activeCount(), idle);
}

TEST_F(BattleDisplays, AFloatMayDrawItsTimeAndItsHeightApart) {
    constexpr std::uint64_t kSeed = 11;
    seedRandom(kSeed);
    // Draws the two numbers in advance and then sets the same seed again, so the float receives
    // the same pair: the first for its time, the second for its height. No other draw may come
    // between the second seeding and the float.
    const double longer = randomUnit();
    const double higher = randomUnit();
    // If the two draws were nearly equal, the test could not tell a float that uses one draw for
    // both.
    ASSERT_GT(std::abs(longer - higher), 0.05);
    seedRandom(kSeed);
    const auto display = world().addSprite({0, 100});
    ViewDesigner::setFloatApart(*display, 0.1);
    advance(2 + longer + 0.05);
    EXPECT_NEAR(display->y(), 100 - (15 + 2 * higher), 1e-6);
    display->release();
}

TEST_F(BattleDisplays, TheCooldownRingRunsClockwiseFromTheTop) {
    // The picture is 116 units square around a centre at 58, and the ring lies between the radii
    // 50 and 58. Half of it, run clockwise from the top, fills the right side: column 112 is
    // coloured, column 4 opposite is empty, and column 80 lies inside the opening.
    const Bitmap half = ViewDesigner::getCycle(0x39B1E6, {}, 58, 1, 50, 270, 50);
    EXPECT_EQ(half.at(112, 58), Pixel::opaque(0x39B1E6));
    EXPECT_EQ(half.at(4, 58).alpha, 0);
    EXPECT_EQ(half.at(80, 58).alpha, 0);
    EXPECT_EQ(ViewDesigner::getCycle(0x39B1E6, {}, 58, 1, 0, 270, 50), Bitmap(116, 116));
    EXPECT_EQ(half.at(58, 58).alpha, 0) << "the middle stays open";
    // The fill takes the alpha asked for; the start angle and the location change nothing.
    EXPECT_EQ(ViewDesigner::getCycle(0x39B1E6, {}, 58, 0.5, 50, 270, 50).at(112, 58).alpha, 128);
    EXPECT_EQ(ViewDesigner::getCycle(0x39B1E6, {30, 40}, 58, 1, 50, 90, 50), half);
    EXPECT_EQ(ViewDesigner::getCycle(0x39B1E6, {}, 58, 1).width(), 116) << "a full hundred percent by default";
    // A full hundred percent leaves the picture blank, just as zero percent does.
    EXPECT_EQ(ViewDesigner::getCycle(0x39B1E6, {}, 58, 1), Bitmap(116, 116));

    // The last frame leaves a gap of 3.6 degrees left of the top.
    const Bitmap nearlyFull = ViewDesigner::getCycle(0x39B1E6, {}, 58, 1, 99, 270, 50);
    // Column 56 lies about 1.6 degrees left of the top, within the gap, and column 59 as far to
    // the right of it, where the ring begins.
    EXPECT_EQ(nearlyFull.at(56, 3).alpha, 0);
    EXPECT_EQ(nearlyFull.at(59, 3), Pixel::opaque(0x39B1E6));

    // The path's straight end across the ring is smoothed as its curved rims are: an eighth of a turn ends on the
    // diagonal, which cuts pixels in the middle of the ring in part.
    const Bitmap eighth = ViewDesigner::getCycle(0x39B1E6, {}, 58, 1, 12.5, 270, 50);
    int smoothed = 0;
    for (int y = 0; y < eighth.height(); ++y) {
        for (int x = 0; x < eighth.width(); ++x) {
            const double distance = std::hypot(x + 0.5 - 58, y + 0.5 - 58);
            const auto alpha = eighth.at(x, y).alpha;
            // Keeps clear of the rims at 50 and 58, whose own smoothing would be counted too, so
            // partly filled pixels found here come from the straight end.
            if (distance > 52 && distance < 56 && alpha > 0 && alpha < 255) ++smoothed;
        }
    }
    EXPECT_GT(smoothed, 2);

    RoleSkillClip::cacheBitMap();
    // A second call must not fill the pool twice: after the four seconds it holds 100 pictures,
    // not 200.
    RoleSkillClip::cacheBitMap();
    advance(4);
    EXPECT_EQ(RoleSkillClip::bitMapPool().size(), 100);
}

TEST_F(BattleDisplays, ASkillButtonWithoutASkillAsksForTheNullPicture) {
    EXPECT_EQ(roleSkillPicture("110001"), "fightUi_operate_sk_110001_1");
    EXPECT_EQ(roleSkillPicture(""), "fightUi_operate_sk_null");
}

TEST_F(BattleDisplays, ASummonerSkillButtonRunsTheClickActionItWasBuiltWith) {
    addPictures({"fightUi_operate_sk_110001_1", "roleSkillIconBox_2"}, {100, 100});
    int clicks = 0;
    world().addChild(make<RoleSkillBtn>("110001", [&] { ++clicks; }), kDesignCenter);
    // The two buttons stand 200 units apart with pictures 100 wide, so a tap on one cannot reach
    // the other.
    const auto plain = world().addChild(make<RoleSkillBtn>("110001"), kDesignCenter + Point{200, 0});
    tapAt(kDesignCenter);
    EXPECT_EQ(clicks, 1);
    tapAt(kDesignCenter + Point{200, 0});
    EXPECT_EQ(clicks, 1) << "a button built without an action leaves the tap to its owner";
    plain->removeFromParent();
}

TEST_F(BattleDisplays, AFightListsItsAtlasesSummonerSkillsBeforeExclusiveOnesAndLogsEach) {
    GameData::loadTable("effect", *parseJson(R"([{"id": 210001, "source": ["fx"]}])"));
    // "a" belongs to two skills and must be listed once, at its first place. The effect's atlas
    // "fx" comes right after the atlas of the skill that uses it.
    GameData::loadTable("heroSkill", *parseJson(R"([{"id": 110001, "source": ["a"], "effect": [210001]},
        {"id": 110002, "source": ["b"]},
        {"id": 110003, "source": ["c"]}, {"id": 110004, "source": ["d", "a"]}, {"id": 110005, "source": ["e"]}])"));
    const Value data = *parseJson(R"({"roleSkill": {"atk": [{"110001": 1}], "def": [{"110002": 1}]},
        "exSkills": {"atk": [{"110003": 1}], "def": [{"110004": 1}]}, "dragon": {"atk": "110005"}})");
    std::vector<std::string> lines;
    Lifetime lifetime;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) { lines.push_back(line); });

    const FightAssets assets(FightFormat(data, FightType::FIGHTTYPE_PVE), {"guide"});
    // The three common atlases lead, then come the summoner skills and the exclusive skills,
    // attacker before defender in both, then the dragon's, and last the extra names passed in.
    const std::vector<std::string> expected{
        "skill_tongyongjineng", "mc_dandao", "skillNameEffect", "a", "fx", "b", "c", "d", "e", "guide"};
    EXPECT_EQ(assets.atlases(), expected);
    for (const auto& name : expected) EXPECT_THAT(lines, ::testing::Contains("\"" + name + "\",")) << name;
}

TEST_F(BattleDisplays, AFightGivesBackItsAtlasesButThoseAScreenClaimsOrTheGameKeeps) {
    GameData::loadTable("heroSkill", *parseJson(R"([{"id": 110001, "source": ["own"]},
        {"id": 110002, "source": ["rival"]}, {"id": 110003, "source": ["shown"]}])"));
    const Value data = *parseJson(R"({"roleSkill": {"atk": [{"110001": 1}, {"110003": 1}], "def": [{"110002": 1}]}})");
    const FightAssets assets(FightFormat(data, FightType::FIGHTTYPE_PVE), {});
    auto& store = QMGame::assetManager();
    addPictures({"skill_tongyongjineng", "mc_dandao", "skillNameEffect", "own", "rival", "shown", "home"});
    for (const auto* kept : {"skill_tongyongjineng", "mc_dandao", "skillNameEffect"}) store.keepForGood(kept);
    // The claim has to live until the checks are done, since it is what protects "shown", an atlas
    // the fight itself uses. "home" is no part of the fight's list, so unloading must leave it
    // alone.
    const auto claim = store.hold("shown");

    assets.unload();
    for (const auto* gone : {"own", "rival"}) EXPECT_FALSE(store.hasAtlas(gone)) << gone;
    for (const auto* kept : {"skill_tongyongjineng", "mc_dandao", "skillNameEffect", "shown", "home"}) {
        EXPECT_TRUE(store.hasAtlas(kept)) << kept;
    }
}

}
}
