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

    /// The summoners that can be chosen, in the player's order, and those shown read-only after them: in a garrison,
    /// the ones that already defend a mine. Both are empty until the editor has been built, and without a mine.
    const std::vector<Ref<SummonerModel>>& liveS() const { return liveS_; }
    const std::vector<Ref<SummonerModel>>& deadS() const { return deadS_; }

    void onRelease() override;

protected:
    void init() override;
    void summonersChosen(const FormKind::Summoners& summoners) override;

private:
    /// Called by the button: the fight or the garrison of the panel.
    Action onCommit;
    std::vector<Ref<SummonerModel>> liveS_;
    std::vector<Ref<SummonerModel>> deadS_;
};

}
