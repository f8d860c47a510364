#pragma once

#include <map>

#include "screens/formation/FormSprite.h"

namespace veyra {

/// The editor of a held mine's defence. Its edits change the stored mining formations at once; its button sends them
/// all as the mine's garrison, and the list of mines is shown again whatever the server answers.
class MiningDefenseFormSprite : public FormSprite {
public:
    MiningDefenseFormSprite(std::string oreId, const Ref<FormKind>& kind);

    /// Writes the copies of the seats as this editor last showed them into the stored mining formations, and marks the
    /// defenders again from them. No control of the panel calls it: the panel is left by committing or by giving the
    /// mine up.
    void restore();
    /// Copies of every summoner's seats as they were last read, edits included, apart from the stored records.
    const SeatsBySummoner<HeroSeats>& copyForm() const { return copyForm_; }
    const SeatsBySummoner<EquipSeats>& copyEquipForm() const { return copyEquipForm_; }

protected:
    void init() override;
    /// Its carousel is heard for taps and for coming to rest only.
    bool tellsMoveStart() const override { return false; }
    /// Every read of the seats takes fresh copies of them.
    void seatsShown() override;

private:
    void onFightClick();

    std::string oreId;
    /// What the server holds in each summoner's piece seats, kept aside when the editor opens to judge the edits by.
    std::map<std::string, std::vector<std::string>> heldPieces_;
    SeatsBySummoner<HeroSeats> copyForm_;
    SeatsBySummoner<EquipSeats> copyEquipForm_;
};

}
