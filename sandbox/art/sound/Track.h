#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veyra::art {

/// One sound of a simple instrument.
struct Note {
    /// "bell", "pluck", "harp", "flute", "brass", "pad", "bass", "sine", "drum", "metal", "noise" or "wind".
    std::string_view instrument;
    /// In hertz. The pitch glides from the first to the second; noise is filtered around it.
    double pitch = 440;
    double endPitch = pitch;
    /// In seconds.
    double start = 0;
    double length = 0.3;
    double volume = 0.5;
};

/// The frequency of a MIDI note number, and of a name such as "A4" or "F#3" or a plain number of hertz.
double pitchOf(double midiNote);
double pitchOf(std::string_view name);

/// Mono samples that notes are mixed into.
class Track {
public:
    void play(const Note& note);
    /// Adds the echoes of a room, and the time that they take to die away.
    void reverberate(double amount);
    /// Cuts the track to that length and mixes what rang on into its beginning, so that it repeats without a seam.
    void loop(double seconds);
    /// Scales the loudest sample to that level.
    void normalise(double peak);

    std::string mp3() const;

private:
    std::vector<float> samples_;
};

}
