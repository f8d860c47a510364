/*
 * Writes two looping pieces as notes on a Track. Each theme walks its chords bar by bar to lay
 * down the accompaniment, then plays a melody over the same bars from the start. Reverberation
 * comes before the loop, because it lengthens the track and the loop folds that extra sound back
 * into the beginning. Nothing is composed until the function inside a job runs.
 */
#include "sandbox/art/sound/Music.h"

#include <array>

#include "sandbox/art/sound/Track.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

// The loudest sample of a finished loop. The volumes in the themes therefore only set the balance
// between the instruments.
constexpr double kPeak = 0.4;

/// A root, a third and a fifth, as MIDI notes.
using Chord = std::array<double, 3>;

// The third lies 4 semitones above the root and the fifth 7: major(50) is 50, 54 and 57, or D3,
// F#3 and A3.
constexpr Chord major(double root) {
    return {root, root + 4, root + 7};
}

// The third is one semitone lower than in a major chord: minor(45) is 45, 48 and 52.
constexpr Chord minor(double root) {
    return {root, root + 3, root + 7};
}

/// Plays notes written as "D5:2", a name and its beats, one after another; "-" is a rest and bar lines are skipped.
void playMelody(Track& track, std::string_view instrument, std::string_view melody, double beat, double volume) {
    // Time runs on from note to note and bar lines are not checked, so the beats written in each
    // bar must add up to its length, or the melody drifts from the chords.
    double time = 0;
    for (const std::string& word : split(melody, " ")) {
        if (word == "|") continue;
        const std::vector<std::string> parts = split(word, ":");
        // A note without a number lasts one beat.
        const double length = beat * (parts.size() > 1 ? parseNumber(parts[1]) : 1);
        if (parts[0] != "-") {
            // Each note sounds a tenth longer than its beats and so overlaps the next one. The
            // clock below advances by the plain length, which keeps the rhythm exact.
            track.play({.instrument = instrument,
                        .pitch = pitchOf(parts[0]),
                        .start = time,
                        .length = length * 1.1,
                        .volume = volume});
        }
        time += length;
    }
}

// The chord lasts 1.3 times its bar. The pad spends the last 0.4 of a note dying away, so it
// begins to fade at 0.78 of the bar and is still sounding while the next chord swells.
void playPad(Track& track, const Chord& chord, double start, double length, double volume) {
    for (const double note : chord) {
        track.play(
            {.instrument = "pad", .pitch = pitchOf(note), .start = start, .length = length * 1.3, .volume = volume});
    }
}

/// A slow waltz in D major: a flute over a harp.
Track mainTheme() {
    constexpr double kBeat = 60.0 / 84;
    // One chord for each bar. The melody below also has 16 bars, and the two must stay equal,
    // since the loop is cut where the chords end.
    constexpr Chord kChords[] = {major(50), major(45), minor(47), major(43), major(50), major(43),
                                 minor(52), major(45), minor(47), major(43), major(50), major(45),
                                 major(43), minor(52), major(45), major(50)};
    Track track;
    double bar = 0;
    for (const Chord& chord : kChords) {
        const auto [root, third, fifth] = chord;
        double time = bar;
        // Six notes of half a beat fill the three beats. Each rings for 1.8 seconds, about five
        // steps, so the harp's notes blend.
        for (const double note : {root, fifth, root + 12, third + 12, fifth + 12, third + 12}) {
            // The comparison of doubles is exact for the first note, as time is still an untouched
            // copy of bar.
            track.play({.instrument = "harp",
                        .pitch = pitchOf(note),
                        .start = time,
                        .length = 1.8,
                        .volume = time == bar ? 0.3 : 0.19});
            time += kBeat / 2;
        }
        playPad(track, {root, fifth, third + 12}, bar, 3 * kBeat, 0.045);
        bar += 3 * kBeat;
    }
    playMelody(
        track, "flute",
        "F#5:2 A5 | E5:2 C#5 | D5:1.5 E5:0.5 F#5 | B4:3 | A4 D5 F#5 | G5:1.5 F#5:0.5 D5 | E5 G5 F#5 | E5:2 - | "
        "F#5 B5:1.5 A5:0.5 | G5:2 D5 | F#5 A5:1.5 F#5:0.5 | E5:3 | D5 G5 B5 | G5:1.5 F#5:0.5 E5 | E5:2 C#5 | D5:2.5",
        kBeat, 0.17);
    track.reverberate(0.3);
    // By now bar is the end of the last bar: 48 beats, or about 34.3 seconds.
    track.loop(bar);
    return track;
}

/// A march in A minor: a horn over plucked strings and soft drums.
Track battleTheme() {
    constexpr double kBeat = 60.0 / 126;
    constexpr Chord kChords[] = {minor(45), minor(45), major(41), major(43), minor(45), major(48),
                                 minor(50), major(40), major(41), major(43), minor(45), minor(45),
                                 minor(50), major(41), major(40), major(40)};
    Track track;
    double bar = 0;
    for (const Chord& chord : kChords) {
        const auto [root, third, fifth] = chord;
        double time = bar;
        // Eight notes of half a beat fill the four beats, each with a short tick of noise.
        for (const double note : {root, root, fifth, root, third + 12, root, fifth, root + 12}) {
            track.play(
                {.instrument = "pluck", .pitch = pitchOf(note + 12), .start = time, .length = 0.4, .volume = 0.15});
            track.play({.instrument = "noise", .pitch = 4200, .start = time, .length = 0.06, .volume = 0.035});
            time += kBeat / 2;
        }
        for (const double beat : {0.0, 1.5, 2.0}) {
            // The pitch falls from 110 to 48 hertz within the stroke, and the first beat is struck
            // hardest.
            track.play({"drum", 110, 48, bar + beat * kBeat, 0.35, beat == 0 ? 0.42 : 0.26});
            track.play({.instrument = "bass",
                        .pitch = pitchOf(root),
                        .start = bar + beat * kBeat,
                        .length = kBeat,
                        .volume = 0.17});
        }
        // Noise on the second and fourth beats, between the main drum strokes.
        for (const double beat : {1.0, 3.0}) track.play({"noise", 1500, 900, bar + beat * kBeat, 0.16, 0.13});
        playPad(track, {root + 12, third + 12, fifth + 12}, bar, 4 * kBeat, 0.035);
        bar += 4 * kBeat;
    }
    playMelody(
        track, "brass",
        "A4:1.5 E4:0.5 A4 B4 | C5:3 B4 | A4:1.5 F4:0.5 A4 C5 | B4:2 G4:2 | A4:1.5 B4:0.5 C5 D5 | E5:3 C5 | "
        "D5:1.5 C5:0.5 A4 D5 | B4:3 - | C5:1.5 A4:0.5 C5 F5 | D5:1.5 B4:0.5 D5 G5 | E5:3 D5:0.5 C5:0.5 | A4:3 - | "
        "F5:1.5 E5:0.5 D5:2 | C5:1.5 B4:0.5 A4:2 | B4:2 E5:2 | G#4:3",
        kBeat, 0.12);
    track.reverberate(0.2);
    track.loop(bar);
    return track;
}

// The function keeps its own copies of the name and the composer, because it runs after this call
// has returned.
Job musicJob(const std::string& name, Track (*compose)()) {
    return {name + ".music", "", {"sound/Music", "sound/Track"}, [=] {
                Track track = compose();
                // This must follow the loop, which adds the ringing end to the beginning and can
                // raise the peak.
                track.normalise(kPeak);
                return Files{{"assets/mp3/" + name + ".mp3", track.mp3()}};
            }};
}

}

std::vector<Job> musicJobs() {
    return {musicJob("main", mainTheme), musicJob("battle", battleTheme)};
}

}
