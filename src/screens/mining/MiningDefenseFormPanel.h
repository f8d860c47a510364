#pragma once

#include "model/StaticLibrary.h"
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

    /// The summoner whose garrison the panel edits, set before it opens. It lasts for one login.
    static std::string& defSumId() { return StaticLibrary::instance().MiningDefenseFormPanel_DefSumId; }

protected:
    void init() override;
    void touchQuad() override;
    /// The garrison's cells.
    Ref<HeroFormChooserView> makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                            const Ref<FormKind>& kind) const override;

private:
    std::string oreId_;
};

}
