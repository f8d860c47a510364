#pragma once

#include <optional>

#include "screens/guide/GuideData.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class BoneContainer;

/// Points at one control and lets nothing else be touched: a shade with a hole over the control, a bobbing finger and
/// a pulsing ring. Each guide engine has one of its own, in the stage's guide layer.
class NewbeeGuide : public QMSprite {
public:
    /// Shows an overlay step, or leads to the world and panel of a jump step and passes on at once.
    void playStep(std::string_view stepId);
    void show();
    void hide();
    /// Sways the finger sideways by the distance and back, again and again. Nothing calls it: the finger bobs.
    void arrowEffectByX(double distance);
    /// An overlay of the whole run, made at the first call. Nothing calls it: each guide engine has its own.
    static NewbeeGuide& instance();
    /// Whether the guide of that id has one after it. Nothing calls it.
    static bool judgeStart(std::string_view guideId);

    /// The step on show.
    const std::optional<GuideStepData>& curstep() const { return curstep_; }
    /// The shade's pieces, in design units; the hole is what they leave out.
    const std::vector<Rect>& shadeAreas() const { return shadeAreas_; }

protected:
    void init() override;

private:
    void removeRect();
    /// A jump step names one of the three worlds, or none for the current one.
    static void setWorld(std::string_view worldName, std::string_view panel);
    void jump(const GuideStepData& step);
    void setRectClip(const Rect& hole, double alpha);
    void addRectQuad(const Rect& area, double alpha);
    void setArrow(Point centre);
    void arrowEffectByY(double distance);

    Ref<QMSprite> shade_;
    Ref<QMImage> finger_;
    Ref<BoneContainer> ring_;
    std::optional<GuideStepData> curstep_;
    std::vector<Rect> shadeAreas_;
};

}
