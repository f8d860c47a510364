/*
 * Runs particle systems without a stage, stepping their time by hand and counting the living, and
 * checks that bad descriptions are refused with the file's name.
 */
#include "display/ParticleSystem.h"

#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

class ParticleSystemTest : public DisplayTest {
protected:
    static Ref<ParticleSystem> started(std::string_view xml) {
        // The description is used unchecked, so the tests must pass valid XML here.
        auto system = make<ParticleSystem>(*ParticleDescription::parse(xml, "spark.pex"), picture(4, 4));
        system->start();
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndLetsTheLivingFinish) {
    const auto system = started(R"(<particles rate="90"><life value="0.5"/></particles>)");
    for (int frame = 0; frame < 120; ++frame) system->advanceTime(1.0 / 60);
    // Two seconds outlast the 0.5 s life, so births and deaths balance at 90 * 0.5 = 45.
    EXPECT_NEAR(system->numParticles(), 45, 1);
    system->stop();
    system->advanceTime(0.25);
    // After half a life without births, only the younger half of the 45 is left.
    EXPECT_NEAR(system->numParticles(), 22, 1);
    // Now 0.55 s have passed since the stop, longer than the last-born can live.
    system->advanceTime(0.3);
    EXPECT_EQ(system->numParticles(), 0);
}

TEST_F(ParticleSystemTest, AnAbsurdRateIsCapped) {
    const auto system = started(R"(<particles rate="1e300"><life value="1e300"/></particles>)");
    system->advanceTime(1000);
    // The second step starts from a full system, so the limit must hold there as well as on the
    // way up.
    system->advanceTime(1000);
    EXPECT_EQ(system->numParticles(), ParticleSystem::kMaxParticles);
}

TEST_F(ParticleSystemTest, MalformedDescriptionsNameTheFile) {
    expectRefused(ParticleDescription::parse, {"<particles rate=", "<atlas/>", "<particles/>",
                                               R"(<particles rate="5"><life value="x"/></particles>)",
                                               R"(<particles rate="5"><color start="red"/></particles>)"});
}

}
}
