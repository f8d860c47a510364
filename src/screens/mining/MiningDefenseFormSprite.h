#pragma once

#include <map>

#include "screens/formation/FormSprite.h"

namespace veyra {

/// The editor of a held mine's defence. Its edits change the stored mining formations at once; its button sends them
/// all as the mine's garrison, and the list of mines is shown again whatever the server answers.
class MiningDefenseFormSprite : public FormSprite {
public:
    MiningDefenseFormSprite(std::string oreId, const Ref<FormKind>& kind);

    /// Writes copies of the seats as this editor last showed them into the stored mining formations, and marks the
    /// defenders again from them. No control of the panel calls it: the panel is left by committing or by giving the
    /// mine up.
    void restore();

protected:
    void init() override;
    /// Its carousel is heard for taps and for coming to rest only.
    bool tellsMoveStart() const override { return false; }

private:
    void onFightClick();

    std::string oreId;
    /// What the server holds in each summoner's piece seats, kept aside when the editor opens to judge the edits by.
    std::map<std::string, std::vector<std::string>> heldPieces_;
};

}
