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
    /// Sends the pieces ahead of the next command, if they have changed.
    static void queuePieces(const FormMemory& memory);
    /// The garrison command: the summoner on show first, then every other one with a stored mining formation.
    static Value garrisonOf(const FormMemory& memory, std::string_view mineId);

protected:
    void init() override;
    void touchQuad() override;

private:
    bool attacking() const { return spriteType_ == MiningFormRequest::SpriteType::Attack; }
    void onAttack();
    void onDefense();

    Ref<MiningAreaData> mad_;
    MiningFormRequest::SpriteType spriteType_;
};

}
