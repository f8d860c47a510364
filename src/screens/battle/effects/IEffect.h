#pragma once

#include "screens/battle/stage/FightStage.h"

namespace veyra {

/// A row of "effect", and at whom it is aimed.
struct EffectRequest {
    FightStage& stage;
    Value row;
    /// The feet of the target's figure, and its scale.
    Point targetPos;
    double targetScale = 1;
    Team targetTeam = Team::Attacker;
    Team userTeam = Team::Attacker;
};

/// A spell effect. It lies in a layer of the stage from the request on, hidden while it waits, so that the stage's
/// release ends it at any point. Unless it says otherwise it holds the battle's step until it is released.
class IEffect : public QMSprite {
public:
    explicit IEffect(EffectRequest request) : request_(std::move(request)) {}

    /// Puts the effect on the stage, and shows it once its delay is over.
    void start();
    void onRelease() override;

protected:
    /// Builds what is seen and sets it going, towards a release().
    virtual void show() = 0;
    virtual QMSprite& layer() const { return *fightStage().mcContainer; }
    virtual double delay() const { return number("delay"); }
    virtual bool holdsStep() const { return true; }

    FightStage& fightStage() const { return request_.stage; }
    const Value& row() const { return request_.row; }
    double number(std::string_view field, double fallback = 0) const;
    /// The ground for a row with "di", else the effect layer.
    QMSprite& groundOrEffectLayer() const;

    /// The x of the left half of the field for the attackers, and its mirror image for the defenders.
    static double sideX(Team team, double attackerX);
    /// The art faces left, so an attacker's is mirrored.
    void faceAsUser() { setScaleX(-facing(request_.userTeam) * scaleX()); }

    /// A centred picture in another layer, which goes when the effect does.
    Ref<QMImage> addMark(QMSprite& layer, std::string_view picture, Point position, double scale);
    /// A centred clip.
    Ref<QMMovieClip> addPiece(std::string_view clip, Point position, double scale = 1);
    void releaseAfter(double seconds);
    /// A clip or a figure that is missing completes at once.
    void releaseOnComplete(EventDispatcher& animation);
    void releaseStep() { hold_.reset(); }

    EffectRequest request_;

private:
    void appear();

    StepHold hold_;
    std::vector<Ref<QMImage>> marks_;
};

}
