/*
 * Plays music and effects through SDL_mixer and hands out a SoundChannel for each playing. A
 * channel holds only its volume and stopped flag; changing either calls Audio::update(), which
 * finds the music or the voice that still belongs to that channel and passes the state on. Decoded
 * effects are shared between the cache and the voices that play them, so trimming the cache does
 * not cut a sound off.
 */
#include "platform/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "platform/detail/Sdl.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;

int mixerVolume(double volume) {
    // Clamped before scaling to the mixer's 128 steps: 0.5 gives 64, and 1.5 gives 128.
    return toInt32(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool openDevice() {
    if (!startSdl(SDL_INIT_AUDIO)) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return true;
    // Balances the start above, since the destructor shuts nothing down when there is no device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}

void SoundChannel::stop() {
    stopped_ = true;
    // A channel can outlive the Audio object, and stopping it then must not create a new one.
    if (auto* audio = existingSingleton<Audio>()) audio->update(*this);
}

void SoundChannel::setVolume(double volume) {
    volume_ = volume;
    if (auto* audio = existingSingleton<Audio>()) audio->update(*this);
}

Audio& Audio::instance() {
    return singleton<Audio>();
}

Audio::Audio() : hasDevice_(openDevice()) {
    if (hasDevice_) {
        // The mixer returns how many channels it really set up, and the voice tables take their
        // size from that.
        voices_.resize(Mix_AllocateChannels(kVoices));
        sounding_.resize(voices_.size());
    } else {
        logDebug("There is no sound device; playing in silence");
    }
}

Audio::~Audio() {
    if (!hasDevice_) return;
    // Music and chunks are freed while the mixer is still open. Left to the members' own
    // destruction, they would be freed after Mix_CloseAudio() and Mix_Quit().
    music_.reset();
    sounding_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Ref<SoundChannel> Audio::playMusic(const std::string& path, int loops, double volume) {
    // The old music stops before the new file is looked at, so a missing file leaves silence.
    if (musicChannel_) musicChannel_->stop();
    if (!isFile(path)) return nullptr;
    if (hasDevice_) {
        // SDL_TRUE hands the opened file to the mixer, which reads from it while the music plays
        // and closes it itself.
        Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_MP3, SDL_TRUE);
        if (!music) {
            logWarning("{}: cannot be played: {}", path, Mix_GetError());
            return nullptr;
        }
        music_.reset(music, Mix_FreeMusic);
        Mix_VolumeMusic(mixerVolume(volume));
        Mix_PlayMusic(music, std::max(loops, 1));
    }
    auto channel = musicChannel_ = make<SoundChannel>(volume);
    started.emit(path);
    return channel;
}

Ref<SoundChannel> Audio::playEffect(const std::string& path, int loops, double volume) {
    if (!isFile(path)) return nullptr;
    auto channel = make<SoundChannel>(volume);
    if (hasDevice_) {
        auto effect = loadEffect(path);
        if (!effect) return nullptr;
        // With every voice busy, the oldest sound gives way.
        int voice = Mix_GroupAvailable(-1);
        if (voice < 0) voice = std::max(Mix_GroupOldest(-1), 0);
        // Taking over the slot cuts the previous channel off from this voice: update() no longer
        // finds it, so its late stop() cannot silence the new sound.
        voices_[voice] = channel;
        Mix_Volume(voice, mixerVolume(volume));
        // Here the mixer counts repeats after the first playing, so 3 loops become 2 and both 0
        // and 1 become 0. Mix_PlayMusic() counts the playings themselves.
        Mix_PlayChannel(voice, effect.get(), std::max(loops, 1) - 1);
        // Stored only once the voice has switched, because this may free the previous chunk, and
        // freeing a chunk halts the voices that play it.
        sounding_[voice] = std::move(effect);
    }
    started.emit(path);
    return channel;
}

void Audio::update(const SoundChannel& channel) {
    if (!hasDevice_) return;
    if (&channel == musicChannel_.get()) {
        Mix_VolumeMusic(mixerVolume(channel.volume()));
        if (channel.stopped()) music_.reset();
    }
    for (int voice = 0; voice < std::ssize(voices_); ++voice) {
        if (&channel != voices_[voice].get()) continue;
        Mix_Volume(voice, mixerVolume(channel.volume()));
        if (channel.stopped()) Mix_HaltChannel(voice);
    }
}

Ref<Mix_Chunk> Audio::loadEffect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) {
        // Closed here, because the mixer forgets to when the file is very short.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
        entry->second.reset(Mix_LoadWAV_RW(file.get(), SDL_FALSE), Mix_FreeChunk);
        if (!entry->second) logWarning("{}: cannot be played: {}", path, Mix_GetError());
    }
    if (!entry->second) return nullptr;
    if (isNew) keptBytes_ += entry->second->alen;
    // Moves the path to the end, as the one played last. Files that failed have returned above, so
    // each path in recent_ has a decoded chunk, which trimEffects() relies on.
    std::erase(recent_, path);
    recent_.push_back(path);
    return entry->second;
}

void Audio::trimEffects() {
    // With a budget of 2 MiB and effects of 1, 1 and 0.5 MiB, the first goes and 1.5 MiB remain.
    while (keptBytes_ > budget_ && recent_.size() > 1) {
        const auto oldest = effects_.find(recent_.front());
        keptBytes_ -= oldest->second->alen;
        effects_.erase(oldest);
        recent_.erase(recent_.begin());
    }
}

}
