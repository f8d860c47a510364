/*
 * Makes one job for each statement. When it runs, the job mixes the voices in the clauses after
 * the first into one track and encodes that as an MP3 file. The first clause holds the name and
 * the settings of the whole sound.
 */
#include "sandbox/art/sound/Sounds.h"

#include "sandbox/art/recipe/Params.h"
#include "sandbox/art/sound/Track.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

// Pitches in a list start one step apart: by default "A4,E5" begins at 0 and 0.08 seconds, and the
// notes overlap.
void playVoice(Track& track, const Params& voice) {
    double start = voice.number("at");
    for (const std::string& pitch : split(voice.text("pitch"), ",")) {
        // "A4~A5" glides from 440 to 880 hertz. Without "~" both ends are the same item and the
        // pitch holds.
        const std::vector<std::string> glide = split(pitch, "~");
        track.play({voice.text("instrument"), pitchOf(glide.front()), pitchOf(glide.back()), start,
                    voice.number("length"), voice.number("volume")});
        start += voice.number("step");
    }
}

Files makeSound(const Statement& statement) {
    if (statement.clauses.size() < 2) throw ArtError("no voice follows the name");
    const Params sound("name= volume=0.6 reverb=0.12", statement.clauses.front());
    Track track;
    for (const Clause& voice : std::span(statement.clauses).subspan(1)) {
        playVoice(track, {"instrument= pitch=A4 length=0.3 volume=1 at=0 step=0.08", voice});
    }
    track.reverberate(sound.number("reverb"));
    // Done last, since echoes change the peak.
    track.normalise(sound.number("volume"));
    return {{"assets/mp3/" + statement.head() + ".mp3", track.mp3()}};
}

}

std::vector<Job> soundJobs(const std::vector<Statement>& statements) {
    std::vector<Job> jobs;
    for (const Statement& statement : statements) {
        // The job holds a copy of the statement.
        jobs.push_back(
            {statement.head() + ".sound", statement.text, {"sound/Sounds", "sound/Track", "recipe/Params"}, [=] {
                 return statement.blamed([&] { return makeSound(statement); });
             }});
    }
    return jobs;
}

}
