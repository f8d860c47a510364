/*
 * Turns sound names into files and plays them through Audio, the music on one kept channel and
 * each effect on a channel handed to the caller. The volumes start from the stored mute settings
 * and are passed along whenever a sound starts. A volume change reaches the current music through
 * its channel, while effects take theirs only at the start.
 */
#include "ui/GameSound.h"

#include "net/LocalBackUp.h"
#include "net/loader/UpdatedFiles.h"
#include "platform/Audio.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"

namespace veyra {
namespace {

constexpr int kMusicLoops = 9999;

double volumeFor(bool muted) {
    return muted ? 0 : 1;
}

/// Stands for the music while none plays, so that its volume is kept on a channel all the same.
Ref<SoundChannel> idleChannel(double volume) {
    return make<SoundChannel>(volume);
}

bool storedMute(BackupKey muted) {
    return LocalBackUp::getData(muted).truthy();
}

}

GameSound::GameSound()
    : musicVolume_(volumeFor(storedMute(backup::MusicMuted))),
      effectVolume_(volumeFor(storedMute(backup::EffectsMuted))),
      music_(idleChannel(musicVolume_)) {
    musicMuted = musicVolume_ == 0;
    effectsMuted = effectVolume_ == 0;
    lastPlayBGM.clear();
}

void GameSound::playBGM(std::string_view name) {
    // "bgm" stands for whatever lastPlayBGM holds and does nothing while that is empty. stopBGM()
    // leaves the name in place, so after a stop "bgm" starts the music again but its own name does
    // not.
    if (name != kLastMusic) {
        if (name == lastPlayBGM) return;
        lastPlayBGM = name;
    } else if (lastPlayBGM.empty()) {
        return;
    }
    stopBGM();
    music_ = Audio::instance().playMusic(loadSound(lastPlayBGM), kMusicLoops, musicVolume_);
    // Keeps music_ from being null, as stopBGM() and setBgVolom() use it unchecked.
    if (!music_) music_ = idleChannel(musicVolume_);
}

void GameSound::stopBGM() {
    music_->stop();
}

Ref<SoundChannel> GameSound::playSE(std::string_view name, int loops) {
    return Audio::instance().playEffect(loadSound(name), loops, effectVolume_);
}

const std::string& GameSound::loadSound(std::string_view name) {
    auto& assets = QMGame::assetManager();
    if (const auto* known = assets.getSound(name)) return *known;
    assets.addSound(name, UpdatedFiles::instance().pathOf(std::string(name) + ".mp3", "assets/mp3/"));
    return *assets.getSound(name);
}

void GameSound::setBgMute(bool mute) {
    musicMuted = mute;
    setBgVolom(volumeFor(mute));
    LocalBackUp::setData(backup::MusicMuted, mute);
}

void GameSound::setSeMute(bool mute) {
    effectsMuted = mute;
    effectVolume_ = volumeFor(mute);
    LocalBackUp::setData(backup::EffectsMuted, mute);
}

void GameSound::setInBackground(bool inBackground) {
    // Asks the stored setting, because the volume is 0 in the background for a player who never
    // muted the music too.
    if (!storedMute(backup::MusicMuted)) setBgVolom(volumeFor(inBackground));
}

void GameSound::setBgVolom(double volume) {
    musicVolume_ = volume;
    music_->setVolume(volume);
}

}
