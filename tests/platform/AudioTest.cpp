/*
 * Plays a silent MP3 through the Audio singleton and compares what its channels report and do with
 * SDL_mixer's own state. Each test names the SDL audio driver through openWith(), which sets the
 * hint before it asks for the instance, because SDL reads the driver's name when audio starts. The
 * fixture drops the singletons between tests, so every test starts with a fresh Audio.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "tests/platform/PlatformFixture.h"
#include "tests/support/SilentMp3.h"

namespace veyra {
namespace {

class AudioTest : public testing::PlatformFixture {
protected:
    // The hint belongs to the whole process, so without the reset the next test would inherit this
    // driver.
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    static Audio& openWith(const char* driver) {
        // Override priority outranks an SDL_AUDIODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return Audio::instance();
    }

    const std::string sound_ = folder_.write("sound.mp3", testing::silentMp3());
};

TEST_F(AudioTest, AChannelReachesOnlyItsOwnSound) {
    Audio& audio = openWith("dummy");
    const auto oldMusic = audio.playMusic(sound_, 9999, 1);
    const auto music = audio.playMusic(sound_, 9999, 1);
    const auto rain = audio.playEffect(sound_, 9999, 1);
    audio.playEffect(sound_, 9999, 1);
    ASSERT_TRUE(oldMusic && music && rain);
    // Mix_Playing counts mixer channels and leaves music out, so only the two effects are seen.
    EXPECT_EQ(Mix_Playing(-1), 2);

    // The second playMusic replaced this music, so stopping it must leave the new one playing.
    oldMusic->stop();
    music->setVolume(0);
    rain->stop();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.playEffect(sound_, 9999, 1);
    // A second stop through an old handle must not reach the sound that has since taken over its
    // voice.
    rain->stop();
    music->stop();
    EXPECT_EQ(Mix_Playing(-1), 2) << "the rain's voice has a new sound";
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, EffectsPlayedLongAgoAreDecodedAgainButSoundToTheirEnd) {
    Audio& audio = openWith("dummy");
    const std::string others[] = {folder_.write("wind.mp3", testing::silentMp3()),
                                  folder_.write("bell.mp3", testing::silentMp3())};
    ASSERT_TRUE(audio.playEffect(sound_, 9999, 1));
    const std::size_t one = audio.keptEffectBytes();
    ASSERT_GT(one, 0U);
    audio.playEffect(others[0], 9999, 1);
    // Playing this one again makes wind.mp3 the effect played longest ago. The three files hold
    // the same bytes, so each costs the same once decoded.
    audio.playEffect(sound_, 9999, 1);
    audio.playEffect(others[1], 9999, 1);
    EXPECT_EQ(audio.keptEffectBytes(), 3 * one) << "each is decoded once";
    audio.trimEffects();
    EXPECT_EQ(audio.keptEffectBytes(), 3 * one) << "within the budget all stay";

    audio.setKeptEffectBudget(2 * one);
    audio.trimEffects();
    EXPECT_EQ(audio.keptEffectBytes(), 2 * one);
    EXPECT_EQ(Mix_Playing(-1), 4) << "the one let go of still sounds";
    audio.setKeptEffectBudget(one);
    audio.trimEffects();
    EXPECT_TRUE(audio.playEffect(others[1], 1, 1));
    EXPECT_EQ(audio.keptEffectBytes(), one) << "the last played stays decoded";
    EXPECT_TRUE(audio.playEffect(others[0], 1, 1)) << "decoded again";
    // Playing adds to the kept bytes even over the budget of one; only trimEffects() lets go of
    // any.
    EXPECT_EQ(audio.keptEffectBytes(), 2 * one);
}

TEST_F(AudioTest, AMissingOrBrokenFileGivesNoChannel) {
    Audio& audio = openWith("dummy");
    for (const std::string& path : {folder_.path() + "/absent.mp3", folder_.write("broken.mp3", "not a sound")}) {
        EXPECT_FALSE(audio.playMusic(path, 1, 1));
        EXPECT_FALSE(audio.playEffect(path, 1, 1));
    }
}

TEST_F(AudioTest, PlaysInSilenceWithoutADevice) {
    Audio& audio = openWith("no such driver");
    const auto music = audio.playMusic(sound_, 1, 1);
    ASSERT_TRUE(music && audio.playEffect(sound_, 1, 1));
    music->setVolume(0);
    audio.playMusic(sound_, 1, 1);
    // Music replaces the previous music even when nothing can be heard.
    EXPECT_TRUE(music->stopped());
}

}
}
