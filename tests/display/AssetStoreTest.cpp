/*
 * Checks how AssetStore finds texture regions by name, which atlas wins when names clash, and when
 * atlases and their textures go away. Regions come from descriptors parsed by TextureAtlas or from
 * single pictures, and both kinds are removed through removeAtlas. AtlasHold counts the users of
 * an atlas, and the last one to let go removes it unless it was marked to be kept.
 */
#include "display/AssetStore.h"

#include <fmt/format.h>

#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using AssetStoreTest = DisplayTest;

TEST_F(AssetStoreTest, FindsRegionsByNameAndPrefixUntilTheirAtlasGoes) {
    const auto store = make<AssetStore>();
    int changes = 0;
    store->changed.connect(owner, [&] { ++changes; });
    // The page has a scale of 0.5, so regions come out twice as wide as written: 3 becomes 6. The
    // region fire_2 ends exactly at the page's corner, 62 + 2 = 64, and is still accepted.
    auto atlas = TextureAtlas::fromXml(*picture(64, 64, 0, 0.5), R"(<atlas>
        <region name="fire_b" x="0" y="0" width="3" height="1"/> <region name="fire_10" x="0" y="0" width="1" height="1"/>
        <region name="fire_C" x="0" y="0" width="4" height="1"/> <region name="fire_2" x="62" y="63" width="2" height="1"/>
        <region name="Fire_0" x="0" y="0" width="9" height="1"/></atlas>)",
                                       "effects.xml");
    ASSERT_TRUE(atlas);
    store->addAtlas("effects", std::move(*atlas));
    // A single texture is stored as an atlas under its own name. Being newer, it hides the fire_b
    // of "effects".
    store->addTexture("fire_b", picture(50, 1));

    const auto widths = [&] {
        std::vector<double> result;
        for (const auto& frame : store->getTextures("fire_")) result.push_back(frame->width());
        return result;
    };
    // The order is fire_10, fire_2, fire_b, fire_C: by characters and not by number, with case
    // ignored. The prefix does mind case, so Fire_0 is left out.
    EXPECT_THAT(widths(), ElementsAre(2, 4, 50, 8));
    store->removeAtlas("fire_b");
    EXPECT_THAT(widths(), ElementsAre(2, 4, 6, 8));

    auto inUse = store->getTexture("fire_2");
    const WeakRef<const Texture> texture = inUse->texture();
    store->removeAtlas("effects");
    store->removeAtlas("effects");
    EXPECT_EQ(store->getTexture("fire_2"), nullptr);
    // Two additions and two removals; removing "effects" again reports no change.
    EXPECT_EQ(changes, 4);
    // The region still in use keeps the page's texture alive after its atlas has left the store.
    EXPECT_FALSE(texture.expired());
    inUse = nullptr;
    EXPECT_TRUE(texture.expired());
}

TEST_F(AssetStoreTest, ANameSharedByAtlasesIsFoundInTheNewestThatStillHasIt) {
    const auto store = make<AssetStore>();
    const auto width = [&] {
        const auto found = store->getTexture("plate");
        return found ? found->width() : 0.0;
    };
    store->addTexture("plate", picture(1, 1));
    EXPECT_EQ(width(), 1);
    for (const int made : {2, 3, 4}) {
        TextureAtlas atlas;
        atlas.regions["plate"] = picture(made, 1);
        store->addAtlas(fmt::format("a{}", made), std::move(atlas));
        EXPECT_EQ(width(), made);
    }
    // Each step: the atlas that goes, then the width found.
    const std::pair<std::string, double> steps[] = {{"a3", 4}, {"a4", 2}, {"a4", 2}, {"plate", 2}, {"a2", 0}};
    for (const auto& [gone, expected] : steps) {
        store->removeAtlas(gone);
        EXPECT_EQ(width(), expected) << "after " << gone << " went";
    }
    TextureAtlas again;
    again.regions["plate"] = picture(5, 1);
    store->addAtlas("a2", std::move(again));
    EXPECT_EQ(width(), 5);
}

TEST_F(AssetStoreTest, AnAtlasStaysWhileAnyoneHoldsItAndGoesWithTheLastHold) {
    auto store = make<AssetStore>();
    for (const char* name : {"shared", "lasting", "unclaimed"}) store->addTexture(name, picture(4, 4));
    store->keepForGood("lasting");

    auto first = store->hold("shared");
    AtlasHold second = store->hold("shared");
    AtlasHold moved = std::move(second);
    EXPECT_FALSE(second) << "a hold that was moved from claims nothing";  // NOLINT(bugprone-use-after-move)
    // Resetting the emptied hold must not lower the count, or the atlas would go while moved still
    // claims it.
    second.reset();
    first.reset();
    EXPECT_TRUE(store->hasAtlas("shared"));
    EXPECT_EQ(store->holders("shared"), 1);
    moved = store->hold("lasting");
    EXPECT_FALSE(store->hasAtlas("shared")) << "a hold replaced by another is let go of";
    moved.reset();
    EXPECT_TRUE(store->hasAtlas("lasting"));
    // This atlas was never held, so no last hold exists that could remove it.
    EXPECT_TRUE(store->hasAtlas("unclaimed"));

    // A screen that goes before its atlas has arrived leaves nobody to give it back, so it is not added.
    store->hold("late").reset();
    store->addTexture("late", picture(4, 4));
    EXPECT_FALSE(store->hasAtlas("late"));
    // A new hold makes the name wanted again, so this time the texture is added on arrival.
    auto waiting = store->hold("late");
    store->addTexture("late", picture(4, 4));
    EXPECT_TRUE(store->hasAtlas("late"));
    // Three atlases remain, "lasting", "unclaimed" and "late", with 4 x 4 pixels of 4 bytes: 192
    // bytes in all.
    EXPECT_EQ(store->textureBytes(), 3u * 4 * 4 * 4);

    // The hold outlives the store here, and letting go of it must not reach into the destroyed
    // store.
    store = nullptr;
    waiting.reset();
}

TEST_F(AssetStoreTest, MalformedDescriptorsNameTheFile) {
    const auto page = picture(8, 8);
    // Binding the page leaves a function that takes just the text and the file name. In the fifth
    // text the region ends at 4 + 5 = 9, past the page's 8.
    expectRefused(std::bind_front(TextureAtlas::fromXml, *page),
                  {"", "<atlas><region", "<html/>", R"(<atlas><region x="0" y="0" width="1" height="1"/></atlas>)",
                   R"(<atlas><region name="a" x="4" y="0" width="5" height="1"/></atlas>)",
                   R"(<atlas><region name="a" x="left" y="0" width="1" height="1"/></atlas>)",
                   R"(<atlas><region name="a"/></atlas>)"});
    // The 100,000 open brackets check that deep nesting is refused like other bad input and
    // doesn't exhaust the stack.
    expectRefused(std::bind_front(TextureAtlas::fromJson, *page),
                  {"{", "[]", std::string(100'000, '['), R"({"SubTexture": [7]})",
                   R"({"SubTexture": [{"name": "a", "x": -1, "y": 0, "width": 2, "height": 2}]})"});
}

}
}
