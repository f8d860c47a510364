#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class FightSceneData;
class PveSceneScprite;

/// What stays in place over the campaign map: the stamina, the scene's name between the arrows to its neighbours, the
/// way home, and the buttons of the story, the heroes, the bag and the missions.
class MapBottomPanel : public ActivePanel {
public:
private:
    void init() override;
    void addSceneSwitch();
    void addFeatureButtons();
    void changeScene(const FightSceneData* scene);
    void updateSceneSwitch();

    /// The campaign world's map, whose scene the bar names.
    Ref<PveSceneScprite> map_;
    Ref<QMImage> leftArrow_;
    Ref<QMImage> rightArrow_;
    Ref<QMQuadText> sceneName_;
};

}
