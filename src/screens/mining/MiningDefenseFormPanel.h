#pragma once

#include <map>

#include "screens/formation/FormPanel.h"

namespace veyra {

/// Re-forms the defence of a held mine, or moves it to a summoner that defends no mine. It is left by committing, or
/// by giving the mine up from the backdrop.
class MiningDefenseFormPanel : public FormPanel {
public:
    struct Parameters {
        std::string oreId;
    };

    explicit MiningDefenseFormPanel(Parameters parameters)
        : FormPanel({"mining"}), oreId_(std::move(parameters.oreId)) {}

protected:
    void init() override;
    void touchQuad() override;

private:
    void onFightClick();

    std::string oreId_;
    std::map<std::string, std::vector<std::string>> heldPieces_;
};

}
