/*
 * Tests the way of an atlas from packaged or updated files into the asset manager, and how
 * pictures, texts and clips look it up there. A test writes atlas files, starts loaders, steps
 * frames until nothing is pending, then compares what finished, what is found and what was
 * reported missing. The manager, the pending loads and the list of updated files are shared and
 * reached through static calls, so the order of packaging, loading and stepping is part of what is
 * checked. The later tests run movie clips frame by frame on pictures added directly.
 */
#include "net/loader/UpdatedFiles.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "support/Log.h"
#include "tests/ui/UiFixture.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/primitives/ChangeFlashing.h"
#include "ui/primitives/QMMovieClip.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class AssetTest : public UiFixture {
protected:
    // An entry in finished_ stands for a whole request and carries its first name, even if that
    // atlas failed. The names are copied into the callback because it can run frames after this
    // call has returned.
    void load(const std::vector<std::string>& atlases) {
        PngLoader::load(atlases, lifetime_, [this, atlases] { finished_.push_back(atlases.front()); });
    }

    // The bound of 100 frames turns a loader that never settles into a failure instead of an
    // endless loop. ASSERT_FALSE leaves this helper alone, so the calling test runs on after such
    // a failure.
    static void finishLoading() {
        for (int frame = 0; frame < 100 && PngLoader::pending(); ++frame) step();
        ASSERT_FALSE(PngLoader::pending());
    }

    std::vector<std::string> finished_;
};

TEST_F(AssetTest, WaitingLoadersStartNewestFirstAndABadAtlasHoldsNoneUp) {
    packageAtlas("a", {"a1"});
    packageAtlas("page", {});
    packageAtlas("badDescriptor", {});
    package_.write("assets/xml/pngs/badDescriptor.xml", "<atlas");
    package_.write("assets/atf/pngs/badPicture.png", "not a picture");
    load({"a"});
    load({"page"});
    // This request and the one for "page" come in while "a" is at work, so both wait. The later
    // one goes first, which puts "absent" before "page" in the finished list.
    load({"absent", "badPicture", "badDescriptor"});
    finishLoading();
    EXPECT_THAT(finished_, ElementsAre("a", "absent", "page"));
    // The three failures differ: no files at all, a picture that does not decode, a descriptor
    // that does not parse. They are reported in the order of the request, which still calls back.
    EXPECT_THAT(missing_, ElementsAre(HasSubstr("absent"), HasSubstr("badPicture"), HasSubstr("badDescriptor")));
    // An atlas packaged without regions is found as one picture under its own name; one with
    // regions is found by the names of the regions.
    EXPECT_TRUE(QMutils::hasTexture("page"));
    EXPECT_FALSE(QMutils::hasTexture("a"));

    // No frame is stepped before the check, so the callback must have run inside load().
    load({"a", "page"});
    EXPECT_EQ(finished_.size(), 4u) << "with nothing new it finishes at once";

    packageAtlas("absent", {"late"});
    load({"absent"});
    finishLoading();
    EXPECT_TRUE(QMutils::hasTexture("late")) << "a failed atlas is tried again";
}

TEST_F(AssetTest, ALoaderCallsBackBeforeTheOneWaitingNextStarts) {
    packageAtlas("a", {"a1"});
    packageAtlas("b", {"b1"});
    load({"a"});
    finishLoading();
    load({"b"});
    // With "a" already in, this request would finish the moment it starts. Started before the
    // callback for "b", it would put its entry ahead of that one.
    load({"a"});
    finishLoading();
    EXPECT_THAT(finished_, ElementsAre("a", "b", "a"));
}

// The percent counts the atlases that the loader itself adds, so one already loaded neither counts nor reports.
TEST_F(AssetTest, ALoaderReportsTheWholePercentOfItsNewAtlasesInAfterEach) {
    for (const auto* name : {"a", "b", "c", "d"}) packageAtlas(name, {std::string(name) + "1"});
    load({"a"});
    finishLoading();

    std::vector<int> percents;
    const auto loader = make<PngLoader>(std::vector<std::string>{"a", "b", "c", "d"});
    loader->onProgress(lifetime_, [&](int percent) { percents.push_back(percent); });
    loader->commit();
    finishLoading();
    // Three of the four atlases are new. One third and two thirds come out as 33 and 66, so the
    // fraction is cut off, not rounded up to 67.
    EXPECT_THAT(percents, ElementsAre(33, 66, 100));

    const auto nothingNew = make<PngLoader>(std::vector<std::string>{"b"});
    nothingNew->onProgress(lifetime_, [&](int percent) { percents.push_back(percent); });
    nothingNew->commit();
    EXPECT_EQ(percents.size(), 3u);
}

TEST_F(AssetTest, ALoaderMadeWithItsFunctionsReportsAndCompletesBeforeItsAnnouncement) {
    for (const auto* name : {"a", "b"}) packageAtlas(name, {std::string(name) + "1"});
    std::vector<std::string> heard;
    // The functions given to the constructor run ahead of the event's listeners: both percents
    // come first, then the completion function, then whoever listens for kComplete.
    const auto loader =
        make<PngLoader>(std::vector<std::string>{"a", "b"}, AtlasKind::Png, true,
                        Callback<int>(lifetime_, [&](int percent) { heard.push_back(std::to_string(percent)); }),
                        Callback<>(lifetime_, [&] { heard.emplace_back("completed"); }));
    loader->addEventListener(kComplete, lifetime_, [&] { heard.emplace_back("announced"); });
    loader->commit();
    finishLoading();
    EXPECT_THAT(heard, ElementsAre("50", "100", "completed", "announced"));
}

TEST_F(AssetTest, ALoadedAtlasIsOnTheGraphicsCardBeforeItIsFirstDrawn) {
    Renderer::instance();
    packageAtlas("a", {"a1"});
    load({"a"});
    finishLoading();
    // The region is looked up but never put on the stage, so drawing it cannot be what uploaded
    // the texture.
    const auto region = QMGame::assetManager().getTexture("a1");
    ASSERT_TRUE(region);
    EXPECT_FALSE(region->texture()->waitsForUpload());
}

TEST_F(AssetTest, AtlasesAreAddedInOrderHoweverLongEachTakesToDecode) {
    std::vector<std::string> names;
    // Large and small pictures alternate, so that a small one could be decoded before the large
    // one ahead of it. All six atlases hold a region of the same name and the latest one added
    // wins, so its width tells which atlas has just gone in.
    for (const double side : {900, 10, 600, 20, 700, 30}) {
        names.push_back("atlas" + std::to_string(names.size()));
        packageAtlas(names.back(), {"contested"}, {side, side});
    }
    std::vector<double> sides;
    // Read at each change signal. One signal for the whole batch would give the last width, 30,
    // and nothing else.
    QMGame::assetManager().changed.connect(lifetime_, [&] { sides.push_back(QMutils::getIMG("contested")->width()); });
    load(names);
    finishLoading();
    EXPECT_THAT(sides, ElementsAre(900, 10, 600, 20, 700, 30));
}

TEST_F(AssetTest, PicturesDecodedAheadAreReadOnlyOnceBegunAndAddedOnlyByTheirOwnLoaders) {
    packageAtlas("early", {"early1"}, {30, 30});
    packageAtlas("late", {"late1"}, {40, 40});
    packageAtlas("other", {"other1"});
    const auto ahead = make<DecodeAhead>();
    std::vector<Ref<PngLoader>> loaders;
    for (const char* name : {"early", "late", "other"}) {
        loaders.push_back(make<PngLoader>(std::vector<std::string>{name}));
        loaders.back()->decodeAhead(ahead);
    }
    // As an update would, before the list begins.
    packageAtlas("early", {"early1"}, {50, 50});
    // The file that counts is the one in place from here on: "early" was 30 wide when its loader
    // joined the list and is 50 wide now, and 50 is what the test finds at the end.
    ahead->begin();
    step(5);
    EXPECT_FALSE(QMutils::hasTexture("early1")) << "added before its loader's turn";
    EXPECT_TRUE(PngLoader::pending()) << "pictures held ahead are work under way";

    // finishLoading() would not do here: pending() stays true while the list holds pictures, so it
    // would run its 100 frames and fail. This waits for a condition instead, with the same bound.
    const auto stepUntil = [](const std::function<bool()>& done) {
        for (int frame = 0; frame < 100 && !done(); ++frame) step();
    };
    // This request is not tied to the list, and it adds the atlas meant for the third listed
    // loader. That loader later finds nothing left to add and must still complete.
    load({"other"});
    stepUntil([&] { return !finished_.empty(); });
    EXPECT_TRUE(PngLoader::pending()) << "two pictures are still held for their loaders";
    int done = 0;
    for (const auto& loader : loaders) {
        loader->addEventListener(kComplete, lifetime_, [&done] { ++done; });
        loader->commit();
        // The loop variable refers into the vector, so its address less the start gives the index
        // 0, 1 or 2, and the wait is for 1, 2 or 3 completions. The loaders thus run one after the
        // other.
        stepUntil([&] { return done == static_cast<int>(&loader - loaders.data()) + 1; });
    }
    EXPECT_EQ(done, 3) << "the last one's atlas came from elsewhere";
    EXPECT_EQ(QMutils::getIMG("early1")->width(), 50) << "the picture as it was when the list began";
    EXPECT_EQ(QMutils::getIMG("late1")->width(), 40);
    EXPECT_FALSE(PngLoader::pending());
    EXPECT_THAT(missing_, IsEmpty());

    // A list given up before its loaders run holds nothing up.
    packageAtlas("dropped", {"dropped1"});
    auto forgotten = make<DecodeAhead>();
    forgotten->add("dropped", AtlasKind::Png);
    forgotten->begin();
    EXPECT_TRUE(PngLoader::pending());
    // Giving up the list ends the pending state at once, without a frame in between, and its
    // picture never reaches the manager.
    forgotten = nullptr;
    EXPECT_FALSE(PngLoader::pending());
    EXPECT_FALSE(QMutils::hasTexture("dropped1"));
}

TEST_F(AssetTest, AListedAtlasIsReadFromStorageAtOnePixelAUnit) {
    // The screen is twice the design size of 640 by 960, so a 30 pixel picture measured in device
    // pixels would come to 15 units. The 30 found below shows one unit for each pixel.
    restart({1280, 1920});
    packageAtlas("icons", {"old"});
    storage_.write("updates/icons.png", pngOf({30, 30}));
    storage_.write("updates/icons.xml", R"(<atlas><region name="new" x="0" y="0" width="30" height="30"/></atlas>)");
    // Listing the picture is enough to take both files from storage: the region "new" stands in
    // the stored descriptor, and the packaged "old" is not loaded.
    UpdatedFiles::instance().setVersions({{"icons.png", "2"}});
    load({"icons"});
    finishLoading();
    EXPECT_FALSE(QMutils::hasTexture("old"));
    EXPECT_EQ(QMutils::getIMG("new")->width(), 30);
}

TEST_F(AssetTest, AnAtlasIsEnqueuedWithTheFilesAndFormatOfItsKindOrAsItsUpdatedCopy) {
    auto& assets = QMGame::assetManager();
    UpdatedFiles::instance().setVersions({{"icons.png", "2"}});
    assets.enqueueAtf("login");
    EXPECT_EQ(assets.textureFormat(), TextureFormat::bgra);
    assets.enqueuePng("icons");
    EXPECT_EQ(assets.textureFormat(), TextureFormat::bgraPacked4444);
    // enqueue() consults the list of updated files and enqueuePng() does not, so the same name
    // gives two different entries.
    assets.enqueue("icons", AtlasKind::Png);

    // Taking the queue also empties it. An entry keeps the format of the moment it was queued: the
    // first is still bgra although enqueuePng() has since switched the manager to bgraPacked4444.
    const auto queued = assets.takeQueue();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].picture, "assets/atf/atfs/login.png");
    EXPECT_EQ(queued[0].descriptor, "assets/xml/atfs/login.xml");
    EXPECT_EQ(queued[0].format, TextureFormat::bgra);
    EXPECT_EQ(queued[1].picture, "assets/atf/pngs/icons.png") << "the packaged files, whatever the updates hold";
    EXPECT_EQ(queued[1].format, TextureFormat::bgraPacked4444);
    EXPECT_EQ(queued[2].directory.path(), storageDirectory().path());
    EXPECT_EQ(queued[2].picture, UpdatedFiles::storedName("icons.png"));
    EXPECT_EQ(queued[2].descriptor, UpdatedFiles::storedName("icons.xml"));
    EXPECT_THAT(assets.takeQueue(), IsEmpty());
}

TEST_F(AssetTest, LookupsFollowAnAtlasThatComesAndGoesAndItsTextureLeavesWithTheLastImage) {
    packageAtlas("late", {"spark_1", "spark_2", "digit_7"}, {20, 20});
    const auto glyphWidth = [] { return make<QMBitmapText>(7, Point{}, GlyphStyle{"digit"})->width(); };
    const int textures = Texture::liveCount();
    EXPECT_THAT(QMutils::getTextures("spark"), IsEmpty());
    EXPECT_EQ(glyphWidth(), 100);

    load({"late"});
    finishLoading();
    EXPECT_EQ(QMutils::getTextures("spark").size(), 2u);
    EXPECT_EQ(glyphWidth(), 20);
    {
        // The block lets go of the clip and the copied region before textures are counted, as
        // either could keep the atlas texture alive.
        auto& assets = QMGame::assetManager();
        ASSERT_TRUE(assets.getIMG("spark_2"));
        EXPECT_EQ(assets.getIMG("spark_2")->width(), 20);
        EXPECT_FALSE(assets.getIMG("spark_9")) << "the manager's own lookup gives no stand-in";
        const auto clip = assets.getMC("spark", 12);
        EXPECT_EQ(clip->frameLength(), 2);
        EXPECT_EQ(clip->fps(), 12);

        EXPECT_THAT(assets.assetLoaded(), Contains("late"));
        const auto* atlas = assets.getTextureAtlas("late");
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->regions.size(), 3u);
        EXPECT_EQ(assets.getTextureAtlas("late"), atlas) << "the copy is kept";
        EXPECT_FALSE(assets.getTextureAtlas("early"));
        // The copy is a region object of its own over the same texture. It is made once and handed
        // out again, and an unknown name gives null.
        const auto copy = assets.getCopyTexture("spark_1");
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, assets.getTexture("spark_1"));
        EXPECT_EQ(copy->texture(), assets.getTexture("spark_1")->texture());
        EXPECT_EQ(assets.getCopyTexture("spark_1"), copy);
        EXPECT_FALSE(assets.getCopyTexture("spark_9"));
    }

    // Held across the removal: the lookups stop finding the atlas at once, but its texture stays,
    // one more than at the start, until this image lets go.
    auto image = QMutils::getIMG("spark_1");
    QMGame::assetManager().removeTextureAtlas("late");
    EXPECT_FALSE(QMutils::hasTexture("spark_1"));
    EXPECT_THAT(QMGame::assetManager().assetLoaded(), Not(Contains("late")));
    EXPECT_FALSE(QMGame::assetManager().getTextureAtlas("late")) << "the copies go with their atlas";
    EXPECT_THAT(QMutils::getTextures("spark"), IsEmpty());
    EXPECT_EQ(Texture::liveCount(), textures + 1);
    // Replacing the image gives up the last hold on the atlas. Dropping the text image too must
    // bring the count back to its start, so a text leaves no texture behind.
    image = QMutils::getTxtImg("<font color='#E2A925'>Mail</font>", 375);
    image = nullptr;
    EXPECT_EQ(Texture::liveCount(), textures);
    EXPECT_EQ(glyphWidth(), 100) << "a glyph of a removed atlas";
}

TEST_F(AssetTest, OnlyAPictureThatNobodyProvidedForIsReportedMissing) {
    addPictures({"spare"});
    EXPECT_FALSE(QMutils::hasTexture("absent"));
    EXPECT_EQ(QMutils::getIMG("absent", {.defaultImg = "spare"})->texture(), QMutils::getTexture("spare"));
    EXPECT_THAT(missing_, IsEmpty());

    auto image = QMutils::getIMG("absent");
    const auto standIn = image->texture();
    EXPECT_EQ(standIn, QMutils::defaultTexture());
    image = nullptr;
    EXPECT_EQ(QMutils::defaultTexture(), standIn) << "the stand-in stays the last one handed out";
    EXPECT_FALSE(QMutils::getTexture("gone"));
    EXPECT_THAT(missing_, ElementsAre(HasSubstr("absent"), HasSubstr("gone")));
}

/// The glyphs that a text shows, and where all of its glyphs lie.
std::pair<int, Rect> shownGlyphs(const QMQuadText& text) {
    int shown = 0;
    // A glyph held back at zero alpha still lies within the bounds but does not count as shown.
    for (int i = 0; i < text.numQuads(); ++i) shown += text.quadAt(i).alpha > 0;
    return {shown, text.bounds()};
}

TEST_F(AssetTest, AFontPageComesWhenATextFirstNeedsItAndTheTextShowsItsGlyphThen) {
    const auto ascii = make<QMQuadText>("ab", Rect{0, 0, 200, 40});
    finishLoading();
    EXPECT_FALSE(QMGame::assetManager().hasAtlas("font_1")) << "a text on the first page loads nothing more";

    packageAtlas("font_1", {}, {10, 20});
    const auto name = make<QMQuadText>("a龙b", Rect{0, 0, 200, 40});
    // This text needs the same page and is destroyed before the page arrives, so the arrival has
    // to serve the living text without touching this one.
    auto gone = make<QMQuadText>("龙", Rect{0, 0, 200, 40});
    const auto [shownBefore, placeBefore] = shownGlyphs(*name);
    EXPECT_EQ(shownBefore, 2) << "the rest shows at once, and nothing stands in for the glyph on its way";
    EXPECT_TRUE(PngLoader::pending());
    gone.reset();
    finishLoading();
    const auto [shownAfter, placeAfter] = shownGlyphs(*name);
    EXPECT_EQ(shownAfter, 3);
    EXPECT_EQ(placeAfter, placeBefore) << "the text keeps its place and measures";
    EXPECT_FALSE(QMGame::assetManager().hasAtlas("strokeFont_1"));

    name->setText("龙龙");
    EXPECT_EQ(shownGlyphs(*name).first, 2) << "a page that is in shows at once";
    EXPECT_FALSE(PngLoader::pending());
    EXPECT_THAT(missing_, IsEmpty());
}

TEST_F(AssetTest, AFontPageThatCannotBeReadLeavesItsGlyphsOutAndTheRestShown) {
    const auto name = make<QMSprite>()->addText("a龙b", Rect{0, 0, 200, 40}, {.stroke = true});
    finishLoading();
    EXPECT_THAT(missing_, ElementsAre(HasSubstr("strokeFont_1")));
    EXPECT_EQ(shownGlyphs(*name).first, 2);
    // The failed page is remembered as failed, whereas PngLoader tries a failed atlas again when
    // asked.
    name->setText("龙");
    finishLoading();
    EXPECT_EQ(missing_.size(), 1u) << "it is not asked for again";
}

TEST_F(AssetTest, AnImageKeepsTheNameOfWhatItShowsOrElseOfWhatWasAskedFor) {
    addPictures({"spare"});
    EXPECT_EQ(QMutils::getIMG("absent", {.defaultImg = "spare"})->name(), "spare");
    const auto standIn = QMutils::getIMG("absent", {.defaultImg = "lost"});
    EXPECT_EQ(standIn->name(), "absent");
    EXPECT_EQ(standIn->texture(), QMutils::defaultTexture());
    EXPECT_THAT(missing_, ElementsAre(HasSubstr("absent")));
}

using ClipTest = UiFixture;

TEST_F(ClipTest, AClipMovesOneFrameAtATimeAndDropsTheTimeLeftOver) {
    addPictures({"run_0", "run_1", "run_2", "run_3"});
    // A frame lasts 1/24 s, or 2.5 steps of 1/60 s. With the rest dropped it takes three whole
    // steps, so the fourth picture shows from step 9 and the clip completes at step 12. Carrying
    // the rest over would complete it at step 10.
    const auto clip = world().addClip("run", {}, {.fps = 24});
    int completions = 0;
    clip->addEventListener(kComplete, lifetime_, [&] { ++completions; });
    step(11);
    EXPECT_EQ(clip->texture(), QMutils::getTexture("run_3"));
    step();
    EXPECT_EQ(completions, 1);

    QMGame::juggler().playSpeed = 1.7;
    // At speed 1.7 two steps bring 3.4/60 = 0.057 s, more than the 0.042 s of a frame, so four
    // steps lead from frame 1 to frame 3. The 40 lies beyond the last frame, and the clip rests on
    // frame 3.
    clip->goAndStop(1, 40);
    step(4);
    EXPECT_EQ(clip->curFrame(), 3);
    step(20);
    EXPECT_EQ(clip->curFrame(), 3);
    EXPECT_EQ(completions, 2);

    // The handler redirects the clip from inside its own frame change. Its call must win over the
    // goAndPlay() in progress and leave the clip paused on the first picture.
    clip->onFrame(2, lifetime_, [&] { clip->goAndStop(0, 0); });
    clip->goAndPlay(1, 2);
    step(20);
    EXPECT_TRUE(clip->pause);
    EXPECT_EQ(clip->texture(), QMutils::getTexture("run_0"));
}

TEST_F(ClipTest, AClipKeepsThePaceItWasMadeWithWhenItsRateIsSetLater) {
    addPictures({"run_0", "run_1", "run_2", "run_3"});
    const auto clip = world().addClip("run", {}, {.fps = 20});
    EXPECT_EQ(clip->frameName(), "run");
    // At 20 frames a second a frame lasts three steps of 1/60 s. If the new rate counted, a single
    // step would bring the next frame.
    clip->setFps(60);
    EXPECT_EQ(clip->fps(), 60);
    step(2);
    EXPECT_EQ(clip->curFrame(), 0) << "a twentieth of a second has not yet gone by";
    step();
    EXPECT_EQ(clip->curFrame(), 1);
}

TEST_F(ClipTest, AClipWithoutPicturesIsReportedAndStillCompletes) {
    std::vector<std::string> debugLines;
    Log::instance().written.connect(lifetime_, [&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Debug) debugLines.push_back(line);
    });
    bool completed = false;
    // Whoever waits for the end of a clip must hear of it even if there was nothing to play. The
    // clip is no longer found on the stage afterwards.
    world().addClip("absent")->playOnce({lifetime_, [&] { completed = true; }});
    step(3);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(find("absent"));
    EXPECT_THAT(missing_, ElementsAre(HasSubstr("absent")));
    EXPECT_THAT(debugLines, Contains("Error:absentnotFound"));
}

/// Plays the pictures of its name backwards.
class BackwardsClip : public QMMovieClip {
public:
    using QMMovieClip::QMMovieClip;
    std::vector<std::string> askedFor;

protected:
    // A virtual call made while the base constructor runs would not reach this override, so make()
    // has to look the frames up once the object is whole. By then askedFor can be written to as
    // well.
    void getToTalFrames(std::string_view frameName) override {
        askedFor.emplace_back(frameName);
        QMMovieClip::getToTalFrames(frameName);
        // This is a copy, so the clip keeps its own order until setTotalFrames() hands it the
        // reversed list.
        auto frames = totalFrames();
        std::ranges::reverse(frames);
        setTotalFrames(std::move(frames));
    }
};

TEST_F(ClipTest, AKindOfClipFindsItsFramesItsOwnWayAsItIsMade) {
    addPictures({"run_0", "run_1", "run_2"});
    const auto clip = make<BackwardsClip>("run", 20);
    EXPECT_THAT(clip->askedFor, ElementsAre("run"));
    EXPECT_EQ(clip->texture(), QMutils::getTexture("run_2"));
    EXPECT_EQ(clip->endFrame(), 2);
    EXPECT_DOUBLE_EQ(clip->alpha(), 0.99999);
}

TEST_F(ClipTest, ChangeFlashingGoesBackwardsThroughItsList) {
    const auto flashing = make<ChangeFlashing>(
        ChangeFlashing::List{make<QMQuad>(Size{1, 1}), make<QMQuad>(Size{2, 1}), make<QMQuad>(Size{3, 1})});
    flashing->changeProp();
    advance(1);
    // The last picture moves to the front each time: the widths 1 2 3 become 3 1 2, then 2 3 1,
    // then 1 2 3 again, and the first of them is on show.
    for (const double width : {1, 3, 2, 1}) {
        EXPECT_EQ(flashing->width(), width);
        advance(2.5);
    }

    const Ref<DisplayObject> first = make<QMQuad>(Size{1, 1});
    const Ref<DisplayObject> second = make<QMQuad>(Size{2, 1});
    // Given as a shared pointer, the list is reordered in place, so its owner sees the new order.
    const auto screensList = std::make_shared<ChangeFlashing::List>(ChangeFlashing::List{first, second});
    const auto shared = make<ChangeFlashing>(screensList);
    shared->changeProp();
    advance(2.5);
    EXPECT_THAT(*screensList, ElementsAre(second, first)) << "the screen's own list, reordered";
}

}
}
