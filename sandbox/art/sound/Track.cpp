/*
 * Synthesises notes from sine waves or filtered noise and adds them to one buffer of samples,
 * which mp3 encodes with LAME. play extends the buffer as needed, so notes may overlap and come in
 * any order. The other effects rework what has been mixed so far, so they belong after the notes.
 */
#include "sandbox/art/sound/Track.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include "sandbox/art/ArtError.h"
#include "sandbox/art/paint/Dice.h"
#include "support/Numbers.h"

namespace veyra::art {
namespace {

constexpr int kSampleRate = 32000;
constexpr int kKilobits = 64;
constexpr double kLongestSeconds = 120;

// A sine wave at a multiple of the note's pitch. A level of 0 marks the end of an instrument's
// list.
struct Partial {
    double ratio = 0;
    double level = 0;
};

struct Instrument {
    std::string_view name;
    /// None for noise.
    std::array<Partial, 5> partials;
    /// The shares of a note spent swelling and dying away.
    double attack;
    double release;
    /// How far it has decayed by the end, as a power of e. Higher partials decay faster.
    double decay;
    // The greatest swing of the pitch, as a share of it: 0.004 is 0.4 percent.
    double vibrato = 0;
};

// Partials must stand in rising order of ratio, because play stops at the first that is too high.
// Close pairs beat slowly: the pad's 1 and 1.004 at 440 hertz differ by 1.76 hertz.
constexpr Instrument kInstruments[] = {
    {"sine", {{{1, 1}}}, 0, 0.5, 1},
    {"bell", {{{1, 1}, {2, 0.35}, {3.01, 0.18}, {4.2, 0.1}}}, 0, 0.3, 4},
    {"pluck", {{{1, 1}, {2, 0.55}, {3, 0.35}, {4, 0.2}, {5, 0.1}}}, 0, 0.3, 4.5},
    {"harp", {{{1, 1}, {2, 0.3}, {3, 0.12}, {4, 0.04}}}, 0, 0.3, 3.5},
    {"flute", {{{1, 1}, {2, 0.22}, {3, 0.08}}}, 0.12, 0.3, 0.3, 0.004},
    {"brass", {{{1, 1}, {2, 0.7}, {3, 0.45}, {4, 0.25}, {5, 0.12}}}, 0.1, 0.3, 0.4, 0.003},
    {"pad", {{{1, 0.7}, {1.004, 0.6}, {2.003, 0.22}, {2.995, 0.08}}}, 0.3, 0.4, 0},
    {"bass", {{{1, 1}, {2, 0.45}, {3, 0.15}}}, 0.01, 0.3, 1.5},
    {"drum", {{{1, 1}, {1.6, 0.3}, {2.3, 0.15}}}, 0, 0.3, 5},
    {"metal", {{{1, 1}, {1.47, 0.8}, {2.09, 0.7}, {2.76, 0.5}, {3.9, 0.3}}}, 0, 0.3, 5},
    {"noise", {}, 0, 0.3, 4.5},
    {"wind", {}, 0.4, 0.55, 0},
};

/// White noise through a resonant band-pass filter.
class Hiss {
public:
    double next(double hertz) {
        // The cap, about 4571 hertz, keeps tuning below 0.87. This kind of filter becomes unstable
        // if the factor grows too large.
        const double tuning = 2 * std::sin(kPi * std::min(hertz, kSampleRate / 7.0) / kSampleRate);
        low_ += tuning * band_;
        band_ += tuning * (dice_.around(1) - low_ - 0.8 * band_);
        // A low band lets less of the noise through.
        return band_ * 0.9 / std::sqrt(tuning);
    }

private:
    Dice dice_{1};
    double low_ = 0;
    double band_ = 0;
};

size_t samplesIn(double seconds) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(seconds >= 0 && seconds <= kLongestSeconds)) throw ArtError("a time is out of range");
    return static_cast<size_t>(seconds * kSampleRate);
}

}

// Note 69 is A4 at 440 hertz, and 12 semitones double the frequency.
double pitchOf(double midiNote) {
    return 440 * std::exp2((midiNote - 69) / 12);
}

double pitchOf(std::string_view name) {
    if (const double hertz = parseNumber(name); hertz > 0) return hertz;
    // A letter's place in the string is its distance from C in semitones: D is at 2, F at 5, B at
    // 11.
    const size_t step = name.size() < 2 ? name.npos : std::string_view("C D EF G A B").find(name.front());
    const double octave = step == name.npos ? kNaN : parseNumber(name.substr(name.size() - 1));
    if (std::isnan(octave)) throw ArtError("unknown pitch '" + std::string(name) + "'");
    // "F#3" gives 12 * 4 + 5 + 1 = 54, about 185 hertz. The octave is the single last digit.
    return pitchOf(12 * (octave + 1) + static_cast<double>(step) + (name[1] == '#') - (name[1] == 'b'));
}

void Track::play(const Note& note) {
    const auto instrument = std::ranges::find(kInstruments, note.instrument, &Instrument::name);
    if (instrument == std::end(kInstruments))
        throw ArtError("unknown instrument '" + std::string(note.instrument) + "'");
    const size_t first = samplesIn(note.start);
    const size_t count = samplesIn(note.length);
    samples_.resize(std::max(samples_.size(), first + count));

    // Even a struck note takes a moment to begin, or it would click.
    const double attack = std::max(instrument->attack, 0.003 / note.length);
    // The factor for one sample: after count steps the pitch has reached endPitch, having moved
    // through equal musical intervals in equal times.
    const double glide = std::pow(note.endPitch / note.pitch, 1.0 / count);
    const double decay = std::exp(-instrument->decay / count);
    const bool isNoise = instrument->partials.front().level == 0;
    Hiss hiss;
    double pitch = note.pitch;
    double strength = 1;
    double phase = 0;
    for (size_t i = 0; i < count; ++i, pitch *= glide, strength *= decay) {
        const double age = 1.0 * i / count;
        // About 5 swings a second, growing from nothing to full depth over the note.
        const double wobble =
            instrument->vibrato > 0 ? instrument->vibrato * age * std::sin(33.0 * i / kSampleRate) : 0;
        // The phase is summed up step by step, because computing it from the time would make the
        // wave jump as the pitch changes.
        phase += 2 * kPi * pitch * (1 + wobble) / kSampleRate;
        double value = isNoise ? hiss.next(pitch) : 0;
        double brightness = 1;
        for (const auto& [ratio, level] : instrument->partials) {
            // Above half the sample rate a partial would come back as a false lower tone.
            if (level == 0 || pitch * ratio > kSampleRate / 2) break;
            value += level * brightness * std::sin(phase * ratio);
            // At full strength the factor is 1 and the table's levels hold. As strength nears 0 it
            // falls to 0.55, which leaves the fourth partial about a sixth of its level.
            brightness *= 0.55 + 0.45 * strength;
        }
        const double envelope = std::min({1.0, age / attack, (1 - age) / instrument->release});
        samples_[first + i] += static_cast<float>(value * envelope * strength * note.volume);
    }
}

void Track::reverberate(double amount) {
    if (amount <= 0) return;
    // Room for the echoes to die away: 0.12 adds 0.78 seconds, and from 0.325 up it is 1.6.
    samples_.resize(samples_.size() + samplesIn(std::min(1.6, 0.3 + 4 * amount)));
    std::vector<float> room(samples_.size());
    // Six echo lines of about 35 to 70 milliseconds. The lengths are primes, so their repeats
    // seldom coincide.
    for (const size_t delay : {1117, 1361, 1523, 1747, 1931, 2251}) {
        std::vector<float> line(delay);
        float damped = 0;
        for (size_t i = 0; i < samples_.size(); ++i) {
            // The cell still holds what was written one delay ago, so it must be read before it is
            // overwritten below.
            float& cell = line[i % delay];
            room[i] += cell;
            // A running average that dulls each echo. The feedback of 0.74 is below 1, so the
            // echoes die out.
            damped += 0.45f * (cell - damped);
            cell = samples_[i] + 0.74f * damped;
        }
    }
    // The echoes fade over the last quarter of a second, or the cut at the end would click.
    const double fade = static_cast<double>(samplesIn(0.25));
    for (size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] += static_cast<float>(room[i] * amount / 3 * std::min(1.0, (samples_.size() - i) / fade));
    }
}

void Track::loop(double seconds) {
    const size_t length = samplesIn(seconds);
    // The remainder lets a tail longer than the loop wrap round more than once.
    for (size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
}

void Track::normalise(double peak) {
    // Starting above zero avoids a division by zero for a silent track.
    float loudest = 1e-6f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples_) sample *= static_cast<float>(peak) / loudest;
}

std::string Track::mp3() const {
    // The encoder fills tables that all its instances share.
    static std::mutex encoding;
    const std::lock_guard lock(encoding);
    // Declared after the lock, so the encoder is closed before the lock is released.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobits);
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) throw ArtError("the MP3 encoder refuses its settings");

    const int count = static_cast<int>(samples_.size());
    std::vector<unsigned char> bytes(count * 5 / 4 + 16384);
    const int room = static_cast<int>(bytes.size());
    const int body =
        lame_encode_buffer_ieee_float(lame.get(), samples_.data(), samples_.data(), count, bytes.data(), room);
    // After a failure body is negative and must not be used as an offset.
    const int tail = body < 0 ? -1 : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0) throw ArtError("the MP3 encoder failed");
    // The first frame tells a player how much padding to skip, which a loop needs.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}
