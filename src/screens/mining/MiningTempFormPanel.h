#pragma once

#include "model/mining/MiningAreaData.h"
#include "screens/common/MiningFormRequest.h"
#include "screens/formation/FormPanel.h"

namespace veyra {

/// The formation for the mine last tapped in the list: the team that attacks it, or after a won fight the one that
/// garrisons it.
class MiningTempFormPanel : public FormPanel {
public:
    using Parameters = MiningFormRequest;

    explicit MiningTempFormPanel(Parameters parameters);

    /// Whether the pieces on show differ from those that the server holds for the mines.
    static bool piecesChanged(const Value& shownPieces);

protected:
    void init() override;
    void touchQuad() override;

private:
    bool attacking() const { return spriteType_ == MiningFormRequest::SpriteType::Attack; }
    void onAttack();
    void onDefense();
    void queuePieces() const;

    Ref<MiningAreaData> mad_;
    MiningFormRequest::SpriteType spriteType_;
};

}
