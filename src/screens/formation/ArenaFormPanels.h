#pragma once

#include "screens/formation/FormPanel.h"

namespace veyra {

class ExpandBtn;

/// The last look at the arena formation before an arena fight. It takes the place of the arena's bars.
class ArenaFightFormPanel : public FormPanel {
public:
    /// What starts the fight. It may run after the panel that opened this one, and this one too, has gone.
    using Parameters = std::function<void()>;

    explicit ArenaFightFormPanel(Parameters continuation) : continuation_(std::move(continuation)) {}

    void showNotify() override;
    void hideNotify() override;
    /// Leaving saves first: going back becomes what follows the save.
    void onBack();

protected:
    void init() override;
    /// The backdrop opens the arena's own panel, then leaves as onBack() does.
    void touchQuad() override;
    /// The arena's own cells.
    Ref<HeroFormChooserView> makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                            const Ref<FormKind>& kind) const override;

private:
    /// Saves what changed, then runs the continuation, if there is one.
    void onCompleteClick();

    Parameters continuation_;
};

/// Edits the heroes of the arena formation, and leads to the arena's choice of summoner. Over the arena it takes the
/// place of the arena's bars, as the pre-fight formation does.
class ArenaFormPanel : public FormPanel {
public:
    struct Parameters {
        /// The summoner to show first; by default, the arena's.
        std::string curSid;
    };

    explicit ArenaFormPanel(Parameters parameters) : parameters_(std::move(parameters)) {}

    void showNotify() override;
    void hideNotify() override;

protected:
    void init() override;
    /// The completion button hides while the summoners move.
    void onFormSpriteMoveStart() override;
    void onFormSpriteMoveEnd() override;
    /// The arena's own cells.
    Ref<HeroFormChooserView> makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                            const Ref<FormKind>& kind) const override;

private:
    void onCompleteClick();

    Parameters parameters_;
    Ref<ExpandBtn> complete_;
};

}
