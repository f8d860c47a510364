#pragma once

#include "ui/primitives/QMMovieClip.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class SoundChannel;

/// A ripple of the rain on the water. It plays once, and then takes itself away.
class Shuibo : public QMMovieClip {
public:
    using QMMovieClip::QMMovieClip;

protected:
    void init() override;
};

/// The particles and sounds that lie over a map or the town, from a row of the table "fightSceneWeather". It runs from
/// its making until it is released, and takes no touches.
class BaseWeather : public QMSprite {
public:
    /// The atlases that must be loaded before that weather is made.
    static std::vector<std::string> atlasesOf(std::string_view weatherId);
    /// No id, an unknown one or a row of an unknown type give a clear sky.
    static Ref<BaseWeather> createWeather(std::string_view weatherId);

    explicit BaseWeather(Value row) : row_(std::move(row)) {}

    /// Lets go of the emitters, stops both timers and the sounds that are still playing.
    void onRelease() override;

    /// The row that the layer runs, the clear sky's for one that createWeather() could not use.
    const Value& row() const { return row_; }

protected:
    void init() override;

private:
    void startParticles(const std::string& name);
    void startSteadySound(const std::string& name);
    void playRandomSound();
    void play(const std::string& sound);

    Value row_;
    std::vector<Ref<DisplayObject>> emitters_;
    JobHandle repeatTimer_;
    JobHandle randomTimer_;
    /// The mixer lets go of a channel some time after its sound has ended.
    std::vector<WeakRef<SoundChannel>> channels_;
};

}
