#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The two lines before a recruit offer: the player's summoner speaks, and the offered one answers.
class RoleDialoguePanel : public ActivePanel {
public:
    /// The atlases stay, because the guide goes on using one of them.
    RoleDialoguePanel() : ActivePanel({.pngs = {"roleChoose", "newBee", "raid"}, .needDispose = false}) {}

protected:
    void init() override;

private:
    enum class Speaker { Own, Offered };

    void speak(Speaker speaker, std::string_view summonerId);
    void advance();

    Ref<QMSprite> dialogue_;
    /// The speech plate's, which the guide's dialogue loads and gives back as it needs it.
    std::vector<AtlasHold> plate_;
    bool plateIn_ = false;
    Speaker speaker_ = Speaker::Own;
};

}
