/*
 * Checks which files the game's music and effects start, and at what volume. Three silent files
 * stand in the package, and played_ collects the path of whatever Audio reports as started, so an
 * exact sequence there also shows which calls started nothing. The mute settings are stored
 * through LocalBackUp, which lets a second GameSound read what the first one set.
 */
#include "ui/GameSound.h"

#include "net/LocalBackUp.h"
#include "net/loader/UpdatedFiles.h"
#include "platform/Audio.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/SilentMp3.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"

namespace veyra {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

class GameSoundTest : public testing::PlatformFixture {
protected:
    GameSoundTest() {
        for (const std::string name : {"main", "battle", "click"}) {
            folder_.write("package/assets/mp3/" + name + ".mp3", testing::silentMp3());
        }
        setPackageDirectory(folder_.path() + "/package");
        LocalBackUp::initData(Backup::System);
        Audio::instance().started.connect(lifetime_, [this](const std::string& path) { played_.push_back(path); });
    }

    std::vector<std::string> played_;
};

TEST_F(GameSoundTest, MusicStartsOnlyWhenItChangesOrIsAskedForAgain) {
    GameSound sound;
    sound.playBGM();
    sound.playBGM("main");
    sound.playBGM("main");
    sound.playBGM("battle");
    // Stopping makes the same name count as a change, so "battle" starts again. The nameless call
    // after it, with music already playing, starts nothing.
    sound.stopBGM();
    sound.playBGM("battle");
    sound.playBGM();
    EXPECT_THAT(played_, ElementsAre(EndsWith("/main.mp3"), EndsWith("/battle.mp3"), EndsWith("/battle.mp3")));
}

TEST_F(GameSoundTest, PlaysAnUpdatedCopyAndNothingOutsideItsFolders) {
    // Both the package and the updates folder hold a click.mp3, so the whole path is compared to
    // tell which one played.
    const std::string updated = folder_.write("veyra/updates/click.mp3", testing::silentMp3());
    UpdatedFiles::instance().setVersions({{"click.mp3", "2"}});
    GameSound sound;
    EXPECT_TRUE(sound.playSE("click"));
    EXPECT_FALSE(sound.playSE("absent"));
    EXPECT_FALSE(sound.playSE("../../../veyra/click"));
    EXPECT_THAT(played_, ElementsAre(updated));
}

TEST_F(GameSoundTest, ASoundIsLookedUpOnceAndKeptAmongTheAssetManagersSounds) {
    auto& assets = QMGame::assetManager();
    GameSound sound;
    EXPECT_EQ(assets.getSound("click"), nullptr);
    EXPECT_TRUE(sound.playSE("click"));
    ASSERT_NE(assets.getSound("click"), nullptr);
    EXPECT_THAT(*assets.getSound("click"), EndsWith("assets/mp3/click.mp3"));

    // The fixture writes no fanfare.mp3: the name plays because the asset manager maps it to the
    // path of main.mp3.
    ASSERT_TRUE(sound.playSE("main"));
    assets.addSound("fanfare", played_.back());
    EXPECT_TRUE(sound.playSE("fanfare"));
    EXPECT_THAT(played_.back(), EndsWith("/main.mp3"));
}

TEST_F(GameSoundTest, MutingIsStoredAndSparesEffectsUnderWay) {
    GameSound sound;
    const auto earlier = sound.playSE("click");
    sound.setSeMute(true);
    // Muting reaches only effects that start after it, so the one begun before stays at 1.
    EXPECT_EQ(earlier->volume(), 1);
    EXPECT_EQ(sound.playSE("click")->volume(), 0);
    EXPECT_TRUE(GameSound().getSeVoloumeMute());
    EXPECT_FALSE(GameSound().getBgVoloumeMute());
    EXPECT_TRUE(GameSound::effectsMuted);
    EXPECT_FALSE(GameSound::musicMuted);
}

TEST_F(GameSoundTest, TheBackgroundSilencesTheMusicWithoutChangingTheSetting) {
    GameSound sound;
    sound.setInBackground(true);
    EXPECT_EQ(sound.bgVolom(), 0);
    EXPECT_TRUE(LocalBackUp::getData(backup::MusicMuted).isNull());
    sound.setInBackground(false);
    EXPECT_EQ(sound.bgVolom(), 1);

    // The setting and the background are kept apart: leaving the background must not bring back
    // music that the setting mutes.
    sound.setBgMute(true);
    sound.setInBackground(true);
    sound.setInBackground(false);
    EXPECT_EQ(sound.bgVolom(), 0);
}

}
}
