#pragma once

#include <string>
#include <vector>

#include "support/Signal.h"
#include "support/StringMap.h"

struct Mix_Chunk;

namespace veyra {

/// One playing of a sound. Letting go of it does not stop the sound.
class SoundChannel {
public:
    explicit SoundChannel(double volume) : volume_(volume) {}

    void stop();
    bool stopped() const { return stopped_; }
    /// From 0 to 1.
    void setVolume(double volume);
    double volume() const { return volume_; }

private:
    friend class Audio;

    double volume_;
    bool stopped_ = false;
};

/// Plays MP3 files: one piece of music, streamed, and any number of effects over it. Without a sound device it
/// behaves the same, in silence. A file that is missing gives no channel.
class Audio {
public:
    static Audio& instance();
    Audio();
    ~Audio();

    /// Both play the file `loops` times; 0 is once as well. New music stops the old.
    Ref<SoundChannel> playMusic(const std::string& path, int loops, double volume);
    Ref<SoundChannel> playEffect(const std::string& path, int loops, double volume);

    /// The path of every sound as it starts.
    Signal<const std::string&> started;

private:
    friend class SoundChannel;

    /// Passes a channel's state on to the mixer, if the channel is still sounding.
    void update(const SoundChannel& channel);
    Mix_Chunk* loadEffect(const std::string& path);

    bool hasDevice_ = false;
    StringMap<Ref<Mix_Chunk>> effects_;
    std::vector<Ref<SoundChannel>> voices_;
    Ref<void> music_;
    Ref<SoundChannel> musicChannel_;
};

}
