#pragma once

#include <string>
#include <string_view>

#include "support/Object.h"
#include "support/StringMap.h"

namespace veyra {

class SoundChannel;

/// Plays the music and the effects by name, and keeps the player's two mute settings in the "system" store, which
/// must be open before this is made.
class GameSound {
public:
    GameSound();

    /// Loops a piece of music. Asking for the last one by name changes nothing; "bgm" plays it again from its start.
    void playBGM(std::string_view name = kLastMusic);
    void stopBGM();
    /// Gives no channel (see platform/Audio.h) if the sound cannot be played.
    Ref<SoundChannel> playSE(std::string_view name, int loops = 0);
    /// The file of a sound: its updated copy if the updates list one, else the packaged one. A name's file is looked
    /// up once, on first use, and kept among the asset manager's sounds.
    const std::string& loadSound(std::string_view name);

    /// These two are stored. Effects that are already playing keep their volume.
    void setBgMute(bool mute);
    void setSeMute(bool mute);
    void setMute(bool mute) {
        setBgMute(mute);
        setSeMute(mute);
    }
    bool getBgVoloumeMute() const { return musicVolume_ == 0; }
    bool getSeVoloumeMute() const { return effectVolume_ == 0; }

    /// Changes the playing music at once, and stores nothing.
    void setBgVolom(double volume);
    double bgVolom() const { return musicVolume_; }
    /// For effects that start from now on.
    void setSeVolom(double volume) { effectVolume_ = volume; }
    double seVolom() const { return effectVolume_; }
    /// Silences the music while the game is in the background, and brings it back unless the player has muted it.
    void setInBackground(bool inBackground);

    /// The music that is playing or was played last; empty when the sound is made. Empty it to have that music start
    /// when it is next asked for.
    static inline std::string lastPlayBGM;
    /// The player's two settings, as the sound was made with them or last set; the "system" store keeps them.
    static inline bool musicMuted = false;
    static inline bool effectsMuted = false;

private:
    static constexpr std::string_view kLastMusic = "bgm";

    double musicVolume_;
    double effectVolume_;
    Ref<SoundChannel> music_;
};

}
