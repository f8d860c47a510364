#pragma once

#include <cstddef>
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
///
/// An effect is decoded when it is first played and kept decoded for the next time. Once a scene that plays many is
/// over, trimEffects() lets those played longest ago go, down to a budget of samples; such an effect is decoded from
/// its file again when it is next played. An effect stays whole while it sounds.
class Audio {
public:
    static constexpr std::size_t kKeptEffectBytes = std::size_t{2} << 20;

    static Audio& instance();
    Audio();
    ~Audio();

    /// Both play the file `loops` times; 0 is once as well. New music stops the old.
    Ref<SoundChannel> playMusic(const std::string& path, int loops, double volume);
    Ref<SoundChannel> playEffect(const std::string& path, int loops, double volume);

    /// The path of every sound as it starts.
    Signal<const std::string&> started;

    /// Lets the effects played longest ago go until the rest fit the budget; the one played last stays.
    void trimEffects();
    /// The samples of the effects kept decoded for their next playing, in bytes.
    std::size_t keptEffectBytes() const { return keptBytes_; }
    void setKeptEffectBudget(std::size_t bytes) { budget_ = bytes; }

private:
    friend class SoundChannel;

    /// Passes a channel's state on to the mixer, if the channel is still sounding.
    void update(const SoundChannel& channel);
    Ref<Mix_Chunk> loadEffect(const std::string& path);

    bool hasDevice_ = false;
    /// Decoded effects by path, and their paths from the one played longest ago. A file that cannot be played is
    /// kept as null, so that it is reported once.
    StringMap<Ref<Mix_Chunk>> effects_;
    std::vector<std::string> recent_;
    std::size_t keptBytes_ = 0;
    std::size_t budget_ = kKeptEffectBytes;
    std::vector<Ref<SoundChannel>> voices_;
    /// What each voice plays, so that an effect let go of by the cache sounds to its end.
    std::vector<Ref<Mix_Chunk>> sounding_;
    Ref<void> music_;
    Ref<SoundChannel> musicChannel_;
};

}
