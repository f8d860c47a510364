/*
 * Checks the display tree: bounds, child order, stage events, release and batching. Objects are
 * hung under a Stage or a loose container, changed, and then read back through their bounds, their
 * children or the events they sent. Listeners note stage events in one shared list, so the order
 * of entries shows how the tree was walked. Live counts and weak references show when objects and
 * textures are really freed.
 */
#include "display/Image.h"
#include "display/QuadBatch.h"
#include "display/Stage.h"
#include "platform/Juggler.h"
#include "support/Numbers.h"
#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

class DisplayListTest : public DisplayTest {
protected:
    // Notes "+name" when the object enters a stage and "-name" when it leaves. The name is
    // captured by copy, because the listeners outlive this call.
    template <class T>
    Ref<T> watched(Ref<T> object, const std::string& name) {
        object->addEventListener(kAddedToStage, owner, [this, name] { heard.push_back("+" + name); });
        object->addEventListener(kRemovedFromStage, owner, [this, name] { heard.push_back("-" + name); });
        return object;
    }

    Ref<Stage> stage = make<Stage>(Size{640, 960});
    std::vector<std::string> heard;
};

/// Speaks a unit of two pixels.
class HalvedQuad : public Quad {
public:
    using Quad::Quad;
    // setWidth isn't overridden, so it has to measure through the virtual width() to respect this
    // unit.
    double x() const override { return Quad::x() / 2; }
    void setX(double x) override { Quad::setX(x * 2); }
    double width() const override { return Quad::width() / 2; }
};

TEST_F(DisplayListTest, BoundsFollowPivotMirrorRotationAndClip) {
    const auto box = make<DisplayContainer>();
    const auto quad = box->addChild(make<Quad>(Size{40, 20}), {100, 50});
    quad->setPivot({10, 0});
    quad->setScaleX(-2);
    // Less the pivot, the quad spans -10 to 30. Scaling by -2 gives -60 to 20, so at x 100 it
    // covers 40 to 120.
    EXPECT_THAT(quad->bounds(), isRect({40, 50, 80, 20}));
    quad->setRotation(kPi / 2);
    EXPECT_THAT(quad->bounds(), isRect({80, -10, 20, 80}));

    // A hidden child still counts and stretches the bounds to 210, while the empty batch at 900
    // adds nothing.
    box->addChild(make<Quad>(Size{10, 10}), {200, 0})->setVisible(false);
    box->addChild(make<QuadBatch>(), {900, 900});
    EXPECT_THAT(box->bounds(), isRect({80, -10, 130, 80}));
    box->setClipRect(Rect{0, 0, 90, 500});
    EXPECT_THAT(box->bounds(), isRect({80, 0, 10, 70}));
}

TEST_F(DisplayListTest, SizesAndTweensUseTheOverriddenUnit) {
    const auto quad = stage->addChild(make<HalvedQuad>(Size{400, 10}), {10, 0});
    quad->setWidth(345);
    const auto clock = make<Juggler>();
    clock->tween(quad, 1).to(prop::x, 30);
    clock->advanceTime(0.5);
    // Halfway from 10 to 30 is 20 in the halved unit, which is 40 in the parent's. The width of
    // 345 likewise becomes 690.
    EXPECT_THAT(quad->bounds(), isRect({40, 0, 690, 10}));

    const auto empty = make<DisplayContainer>();
    // An empty container has width 0, from which no scale can be worked out, so the scale stays as
    // it was.
    empty->setWidth(50);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayListTest, AddingAgainOnlyMovesAndSortingIsStable) {
    const auto a = stage->addChild(watched(make<Quad>(Size{1, 1}), "a"), {0, 5});
    const auto b = stage->addChild(make<Quad>(Size{1, 1}), {0, 5});
    const auto c = stage->addChild(make<Quad>(Size{1, 1}), {0, 1});
    // Moves a to the end without a second event. As a and b share y 5, a stable sort then keeps b
    // ahead of a.
    stage->addChild(a);
    stage->sortChildrenByY();
    EXPECT_THAT(stage->children(), ElementsAre(c, b, a));
    EXPECT_THAT(heard, ElementsAre("+a"));

    const auto inner = stage->addChild(make<DisplayContainer>());
    // The stage is an ancestor of inner, so adding it would close a loop in the tree, and the call
    // does nothing.
    inner->addChild(stage);
    EXPECT_EQ(inner->numChildren(), 0);
    // Both ends of the range count: b at 1 and a at 2 are removed.
    stage->removeChildren(1, 2);
    EXPECT_THAT(stage->children(), ElementsAre(c, inner));
}

TEST_F(DisplayListTest, StageEventsComeOnceWhileListenersRebuildTheTree) {
    const long before = DisplayObject::liveCount();
    auto panel = watched(make<DisplayContainer>(), "panel");
    // The panel is moved into the stage below, so raw is valid only until removeFromParent lets
    // the last reference go.
    auto* const raw = panel.get();
    panel->addChild(watched(make<Quad>(Size{1, 1}), "old"));
    panel->addEventListener(kAddedToStage, owner, [&] { raw->addChild(watched(make<Quad>(Size{1, 1}), "new")); });
    panel->addEventListener(kRemovedFromStage, owner, [&](const StageEvent& event) {
        EXPECT_EQ(event.stage, stage.get());
        raw->release();
    });

    stage->addChild(std::move(panel));
    EXPECT_EQ(DisplayObject::liveCount(), before + 3);
    raw->removeFromParent();
    // "new" enters while the panel's own event is still being sent, so it comes before "old" and
    // must not be told again when the walk reaches the children. On leaving, all three are told
    // although the panel releases itself in its listener.
    EXPECT_THAT(heard, ElementsAre("+panel", "+new", "+old", "-panel", "-old", "-new"));
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(DisplayListTest, WhatOutlivesItsStageCanEnterAnother) {
    const auto box = stage->addChild(make<DisplayContainer>());
    box->addChild(watched(make<Quad>(Size{1, 1}), "leaf"));
    stage = nullptr;
    EXPECT_EQ(box->stage(), nullptr);
    make<Stage>(Size{1, 1})->addChild(box);
    // No "-leaf" appears: a stage that is destroyed lets its children go without a removal event.
    EXPECT_THAT(heard, ElementsAre("+leaf", "+leaf"));
}

TEST_F(DisplayListTest, ReleaseEndsTheTweensOfDescendants) {
    const auto box = stage->addChild(make<DisplayContainer>());
    const auto quad = box->addChild(make<Quad>(Size{1, 1}));
    const auto clock = make<Juggler>();
    clock->tween(quad, 1).to(prop::x, 100);
    box->release();
    // The tween would have brought x to 100; it stays 0 because releasing the box also ended the
    // tweens of the quad inside.
    clock->advanceTime(1);
    EXPECT_EQ(quad->x(), 0);
    EXPECT_EQ(quad->parent(), nullptr);
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(DisplayListTest, ABatchKeepsCopiesAndTheirTextures) {
    auto image = make<Image>(picture(20, 10, 0xFFFFFF, 0.5));
    const WeakRef<const Texture> texture = image->texture()->texture();
    image->setPosition({5, 5});
    image->setAlpha(0.5);
    const auto inner = make<QuadBatch>();
    inner->addImage(*image);
    image = nullptr;
    inner->setX(100);
    inner->setAlpha(0.5);

    const auto outer = make<QuadBatch>();
    outer->addQuadBatch(*inner);
    // Emptying inner shows that outer holds its own copies.
    inner->reset();
    // The offsets add up to 100 + 5, and the 20 x 10 picture at scale 0.5 measures 40 x 20. The
    // alphas multiply: 0.5 * 0.5 = 0.25.
    EXPECT_THAT(outer->bounds(), isRect({105, 5, 40, 20}));
    EXPECT_EQ(outer->quadAt(0).alpha, 0.25);
    EXPECT_FALSE(texture.expired());
    // The image is gone and inner is empty, so outer's copy was the last thing keeping the
    // texture.
    outer->reset();
    EXPECT_TRUE(texture.expired());
}

}
}
