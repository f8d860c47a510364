#pragma once

#include "screens/common/MiningFormRequest.h"
#include "screens/formation/FormSprite.h"

namespace veyra {

/// The formation editor of a mine, for an attack or a garrison: the mode decides which summoners can be chosen, how
/// their seats start, which mark a placement sets and what its button does.
class MiningTempFormSprite : public FormSprite {
public:
    using SpriteType = MiningFormRequest::SpriteType;

    /// The formation of that kind, which the panel's list shares with the editor.
    static Ref<FormKind> kindOf(SpriteType type);

    MiningTempFormSprite(SpriteType type, const Ref<FormKind>& kind, Action onCommit)
        : FormSprite(kind, Removable::HeroesAndPieces), type(type), onCommit(std::move(onCommit)) {}

    const SpriteType type;

protected:
    void init() override;

private:
    /// Called by the button: the fight or the garrison of the panel.
    Action onCommit;
};

}
