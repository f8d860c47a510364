#pragma once

#include "model/mining/MiningAreaData.h"
#include "screens/common/MiningFormRequest.h"
#include "screens/formation/FormPanel.h"
#include "screens/mining/MiningTempFormSprite.h"

namespace veyra {

/// The formation for the mine last tapped in the list: the team that attacks it, or after a won fight the one that
/// garrisons it.
class MiningTempFormPanel : public FormPanel {
public:
    using Parameters = MiningFormRequest;
    /// The two modes that the panel is opened in.
    static constexpr auto Sprite_Type_Attack = MiningFormRequest::SpriteType::Sprite_Type_Attack;
    static constexpr auto Sprite_Type_Defense = MiningFormRequest::SpriteType::Sprite_Type_Defense;

    /// How a command names an empty seat: always null, always the empty text, or null unless a hero was taken off.
    enum class EmptySeat { Null, Text, AsLeft };

    explicit MiningTempFormPanel(const Parameters& parameters);

    /// The seats' global ids.
    static Value seatIds(const HeroSeats& seats, EmptySeat empty);
    /// What the server holds in a summoner's mining piece seats.
    using HeldPieces = std::function<std::vector<std::string>(std::string_view summonerId)>;
    /// The pieces to send: only the summoners whose seats differ from what is held, and in them a seat that was
    /// never touched keeps what is held, so that a summoner's pieces are not stripped by seats that merely start
    /// empty. An empty object when nothing has changed.
    static Value piecesToSend(const FormMemory& memory, const HeldPieces& held);
    /// What the server holds now.
    static std::vector<std::string> storedPieces(std::string_view summonerId);
    /// Sends the pieces ahead of the next command, if they have changed.
    static void queuePieces(const FormMemory& memory, const HeldPieces& held = storedPieces);
    /// The garrison command: the summoner on show first, then every other one with a stored mining formation.
    static Value garrisonOf(const FormMemory& memory, std::string_view mineId, EmptySeat empty);

protected:
    void init() override;
    void touchQuad() override;
    void onChooserClick(const FormChoiceClick& click) override;
    void onRelease() override;
    /// The attack's cells, or the garrison's.
    Ref<HeroFormChooserView> makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                            const Ref<FormKind>& kind) const override;

private:
    bool attacking() const { return spriteType_ == Sprite_Type_Attack; }
    void onAttack();
    void onDefense();

    Ref<MiningAreaData> mad_;
    MiningFormRequest::SpriteType spriteType_;
    /// What the list has placed while the panel is open, once for every placement. An attack's marks on them end
    /// with the panel.
    std::vector<Ref<HeroModel>> tempOperateArr;
    std::vector<Ref<ExcEquipModel>> eTempOperateArr;
};

}
