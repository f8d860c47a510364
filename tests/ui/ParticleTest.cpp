/*
 * Checks how particle settings are read from files, and how the emitters built from them are
 * placed and run. Settings go into the ParticleController and textures into the asset manager,
 * both under the same name, and a QMParticle made with that name needs the two of them to emit.
 * Time passes only when a test advances the game's juggler, so particle counts and positions can
 * be foretold.
 */
#include "net/loader/FileLoader.h"
#include "net/loader/UpdatedFiles.h"
#include "tests/platform/PlatformFixture.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/particle/Hellfire.h"
#include "ui/particle/ParticleController.h"
#include "ui/particle/ParticleLoader.h"
#include "ui/particle/QMParticle.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ParticleTest : public PlatformFixture {
protected:
    ParticleTest() { setSingleton(make<DesignSpace>(DesignSpace::fitting({960, 1440}))); }

    // Gives a particle both things it needs, its settings with 10 particles a second and a
    // texture. It has to run before the particle of that name is made.
    static void provide(const std::string& name) {
        ParticleController::instance().add(name, {.rate = 10});
        QMGame::assetManager().addTexture(name, TextureRegion::fromBitmap(Bitmap(2, 2)));
    }
};

// The file check names the listed particle files, which the loader then reads from the storage directory; one
// that only the storage directory holds is read only once the check has named it.
TEST_F(ParticleTest, TheLoaderPrefersUpdatedFilesAndSkipsBadOnes) {
    setPackageDirectory(folder_.path() + "/package");
    ASSERT_TRUE(packageDirectory().write("assets/pex/broken.pex", "<particles"));
    ASSERT_TRUE(packageDirectory().write("assets/pex/fire.pex", R"(<particles rate="1"/>)"));
    // The particle's name ends at the first dot, so this file is looked up as "rain" below.
    ASSERT_TRUE(packageDirectory().write("assets/pex/rain.v2.pex", R"(<particles rate="2"/>)"));
    ASSERT_TRUE(storageDirectory().write("updates/fire.pex", R"(<particles rate="3"/>)"));
    ASSERT_TRUE(storageDirectory().write("updates/ice.pex", R"(<particles rate="4"/>)"));
    // No directory holds lost.pex, and the loader must still complete. The entry sky.png is no
    // particle file and is left out of the downloads, which otherwise keep the order of this list.
    UpdatedFiles::instance().setVersions({{"lost.pex", "1"}, {"fire.pex", "1"}, {"sky.png", "1"}, {"ice.pex", "1"}});
    EXPECT_THAT(ParticleLoader::downloads(), IsEmpty());
    make<FileLoader>()->checkFiles();
    EXPECT_THAT(ParticleLoader::downloads(), ElementsAre("lost.pex", "fire.pex", "ice.pex"));

    bool complete = false;
    const auto loader = make<ParticleLoader>();
    // The listener must be added before commit(), which completes before it returns.
    loader->addEventListener(kComplete, lifetime_, [&] { complete = true; });
    loader->commit();
    ASSERT_TRUE(complete);
    EXPECT_EQ(ParticleController::instance().getXmlByName("fire")->rate, 3);
    EXPECT_EQ(ParticleController::instance().getXmlByName("rain")->rate, 2);
    EXPECT_EQ(ParticleController::instance().getXmlByName("ice")->rate, 4);
    EXPECT_THAT(log_, HasSubstr("broken.pex"));
}

TEST_F(ParticleTest, TheEmitterIsInTheParentsUnitsAtAnyScale) {
    provide("spark");
    const auto spark = make<QMParticle>("spark");
    spark->setEmitterX(100);
    spark->setScale(2);
    EXPECT_EQ(spark->emitterX(), 100);
    spark->setEmitterY(180);
    // The base class keeps the emitter in the particle's own units, while QMParticle takes the
    // parent's. The design scale is 960 / 640 = 1.5, so (100, 180) comes out at (150, 270)
    // although the particle itself is scaled by 2.
    EXPECT_EQ(spark->localToGlobal({spark->ParticleSystem::emitterX(), spark->ParticleSystem::emitterY()}),
              (Point{150, 270}));

    // At scale 0 the emitter can't be converted by dividing by the scale, yet the value set
    // meanwhile must be there once the scale is back at 1.
    spark->setScale(0);
    spark->setEmitterY(7);
    spark->setScale(1);
    EXPECT_EQ(spark->emitterY(), 7);
    spark->setRotation(1);
    EXPECT_EQ(spark->rotation(), 0);
}

TEST_F(ParticleTest, EmitsOnTheGameClockUntilReleasedAndNothingWithoutItsFiles) {
    provide("spark");
    ParticleController::instance().add("blind", {.rate = 10});
    const auto spark = make<QMParticle>("spark");
    const auto blind = make<QMParticle>("blind");
    const auto unknown = make<QMParticle>("unknown");
    // At 10 particles a second, 0.55 seconds make 5.5, of which 5 whole ones have been emitted.
    QMGame::juggler().advanceTime(0.55);
    EXPECT_EQ(spark->numParticles(), 5);
    EXPECT_EQ(blind->numParticles() + unknown->numParticles(), 0);
    EXPECT_THAT(log_, ::testing::AllOf(HasSubstr("blind"), HasSubstr("unknown")));
    spark->release();
    EXPECT_FALSE(QMGame::juggler().contains(spark.get()));
}

TEST_F(ParticleTest, HellfireKeepsFallingAfterItsScreenIsReleased) {
    for (const char* name : {"mainPannel_hellfire", "mainRole_bg1", "mainRole_bg2"}) provide(name);
    const auto screen = make<QMSprite>();
    const auto sky = refAs<DisplayContainer>(screen->addChild(Hellfire::instance())->getChildAt(1));
    screen->release();

    int framesOfTheLargest = 0;
    // The 220 steps of 0.1 make 22 seconds, and the sky must stay empty for the first 29 of them.
    for (int tenth = 1; tenth <= 220; ++tenth) {
        QMGame::juggler().advanceTime(0.1);
        ASSERT_TRUE(tenth >= 30 || sky->numChildren() == 0);
        for (const auto& child : sky->children()) {
            const auto fireball = refAs<QMParticle>(child);
            if (fireball->scaleX() != 0.5) continue;
            ++framesOfTheLargest;
            // The path is a straight line through (0, 740) and (550, 180), so x alone gives the y
            // expected in any frame.
            ASSERT_NEAR(fireball->emitterY(), 740 - fireball->emitterX() * 560 / 550, 1e-3);
        }
    }
    // A fall of three seconds shows in about 30 frames. Two make 60, and the limit of 55 leaves
    // room for frames lost at the ends.
    EXPECT_GE(framesOfTheLargest, 55) << "two falls of three seconds fit into 22 seconds at the least";
}

}
}
