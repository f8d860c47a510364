#pragma once

#include "ui/screen/WorldDispatcher.h"

namespace veyra {

class QMImage;

/// A plain background, without bars or music, on which the team is edited.
class FormationWorld : public ActiveWorld {
public:
    FormationWorld();

    /// The formation world of this login.
    static Ref<FormationWorld> instance();
    /// Takes the place of the world of this login; the re-login writes the empty one, so the next read makes it anew.
    static void instance(Ref<FormationWorld> world);

    /// Makes the next show open the team's editing panel.
    void setHeroMainMode();

private:
    /// Both are made with the world; the arena's is kept for a mode that no screen asks for.
    Ref<QMImage> heroMainBg_;
    Ref<QMImage> arenaBg_;
};

}
