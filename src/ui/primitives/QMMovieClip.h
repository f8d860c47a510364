#pragma once

#include <map>

#include "platform/Juggler.h"
#include "ui/primitives/QMImage.h"

namespace veyra {

/// A sequence of pictures, playing on the game clock from the moment it is made. It moves at most one frame a tick and
/// drops the time left over, so 24 frames a second play as 20; battles are timed by that. As it leaves a frame it
/// announces that frame's `frameEvent`, then the frame's number as text, and after the last one kComplete.
class QMMovieClip : public QMImage, public Animatable {
public:
    using Frames = std::vector<Ref<TextureRegion>>;

    /// The frames are all pictures whose names begin with the name, found by getToTalFrames() as the clip is made.
    /// With none, the clip has one empty frame.
    explicit QMMovieClip(std::string_view frameName, int fps = 10);
    /// A clip that brings its own frames, and has no name to find others by.
    QMMovieClip(Frames frames, int fps);

    /// Loops the present range from its start.
    void play();
    /// Leaves the clock; only play() and refresh() bring it back. The picture stays.
    void stop();
    /// Loops the whole clip.
    void refresh();
    /// Loops a range, or plays it once and stays on its end. A number outside the clip means its first or last frame.
    void goAndPlay(int start, int end) { playRange(start, end, true); }
    void goAndStop(int start, int end) { playRange(start, end, false); }

    /// The name the frames were found by; empty for a clip made from frames of its own.
    const std::string& frameName() const { return frameName_; }
    /// The pictures of the frames, in order.
    const Frames& totalFrames() const { return totalFrames_; }
    int frameLength() const { return static_cast<int>(totalFrames_.size()); }
    int startFrame() const { return startFrame_; }
    int endFrame() const { return endFrame_; }
    int curFrame() const { return curFrame_; }
    /// Shows that frame at once.
    void setCurFrame(int frame);
    int fps() const { return fps_; }
    /// Only the value read back changes: the clip keeps the pace it was made with.
    void setFps(int fps) { fps_ = fps; }

    /// Calls the action whenever the clip leaves that frame.
    void onFrame(int frame, Owner owner, std::function<void()> action);
    /// Plays to the end, releases itself and then calls back.
    void playOnce(Callback<> onComplete = {});

    void advanceTime(double seconds) override;

    bool loop = true;
    bool pause = false;
    std::map<int, std::string> frameEvent;

protected:
    void init() override;
    /// Finds the frames of a clip name: the pictures whose names begin with it, in order. The empty name finds
    /// nothing, and leaves the frames as they are. A kind of clip that makes its frames otherwise overrides it.
    virtual void getToTalFrames(std::string_view frameName);
    /// For getToTalFrames(), which gives the clip its frames before it shows the first.
    void setTotalFrames(Frames frames) { totalFrames_ = std::move(frames); }

private:
    void playRange(int start, int end, bool looping);
    void announceFrame();

    std::string frameName_;
    /// The pictures of the frames, in order.
    Frames totalFrames_;
    int fps_;
    /// Seconds between two frames, from the rate given at construction.
    double interval_;
    int startFrame_ = 0;
    int endFrame_ = 0;
    int curFrame_ = 0;
    double gathered_ = 0;
};

}
