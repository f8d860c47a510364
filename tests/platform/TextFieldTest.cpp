/*
 * Feeds taps, typed text, edit keys and compositions to a text field through the shared Input
 * object. A tap inside the viewport gives the field focus and places the caret, so the tests tap
 * before they type. Results are read from the field's text or from the lit pixels of a captured
 * frame.
 */
#include "platform/TextField.h"

#include "platform/FrameLoop.h"
#include "tests/platform/PlatformFixture.h"

namespace veyra {
namespace {

class TextFieldTest : public testing::PlatformFixture {
protected:
    TextFieldTest() {
        field_->setViewport({20, 20, 240, 40});
        field_->setStyle({.fontSize = 25, .color = 0xFFFFFF, .align = TextAlign::Center});
    }

    void tap(Point position) {
        input_.touched.emit({TouchPhase::Began, position});
        input_.touched.emit({TouchPhase::Ended, position});
    }

    static auto litPixels() {
        const Bitmap frame = FrameLoop::instance().screenshot();
        return std::ranges::count_if(frame.pixels(), [](Pixel pixel) { return pixel.rgb() != 0; });
    }

    static constexpr Point kRightEnd{255, 30};
    Input& input_ = Input::instance();
    Ref<TextField> field_ = make<TextField>();
};

TEST_F(TextFieldTest, TakesTypingOnlyWhileFocusedAndWithinItsLimits) {
    field_->setMaxChars(7);
    field_->setRestrict("^ ");
    input_.textTyped.emit("ignored");
    tap(kRightEnd);
    // The space is restricted and the newline is dropped, which leaves 英雄^abcdefg; the first seven
    // characters, not bytes, fit the limit.
    input_.textTyped.emit("英 雄\n^abcdefg");
    EXPECT_EQ(field_->text(), "英雄^abcd");

    tap({5, 5});
    input_.keyPressed.emit(EditKey::Backspace);
    EXPECT_EQ(field_->text(), "英雄^abcd");
}

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
    field_->setText("一二三四");
    // 140 is the middle of the viewport (20 + 240 / 2), so the caret lands between the second and
    // third characters.
    tap({140, 30});
    input_.keyPressed.emit(EditKey::Backspace);
    input_.textTyped.emit("x");
    EXPECT_EQ(field_->text(), "一x三四");

    using enum EditKey;
    // From 一x三四, the first Delete takes 一 and the last Backspace, before 四, takes 三; keys that
    // would pass either end change nothing.
    for (const EditKey key : {Home, Left, Backspace, Delete, End, Right, Delete, Left, Backspace}) {
        input_.keyPressed.emit(key);
    }
    EXPECT_EQ(field_->text(), "x四");
}

TEST_F(TextFieldTest, ShowsACompositionWithoutTakingItAndGoesWhenDropped) {
    openWindow({280, 80});
    field_->setText("大");
    tap(kRightEnd);
    const auto before = litPixels();
    EXPECT_GT(before, 0);

    input_.textComposed.emit("ying xiong");
    input_.keyPressed.emit(EditKey::Backspace);
    EXPECT_EQ(field_->text(), "大");
    EXPECT_GT(litPixels(), before);
    input_.textTyped.emit("英雄");
    EXPECT_EQ(field_->text(), "大英雄");

    field_.reset();
    EXPECT_EQ(litPixels(), 0);
}

}
}
