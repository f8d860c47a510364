#pragma once

#include "screens/formation/FormPanel.h"

namespace veyra {

/// The last look at the normal formation before a campaign or dungeon fight. Both ways out, to the fight and back,
/// save first.
class FightFormPanel : public FormPanel {
public:
    /// What starts the fight. It may run after the panel that opened this one, and this one too, has gone.
    using Parameters = std::function<void()>;

    explicit FightFormPanel(Parameters continuation);

    /// Leaving saves first: going back becomes what follows the save.
    void onBack();

    void onRelease() override;

protected:
    void init() override;

private:
    void addSideButtons();
    /// Saves what changed, then runs the continuation.
    void onCompleteClick();
    /// After the save, with the result of its last command, which it leaves unread: whatever the server answered, the
    /// continuation runs, if there is one. It needs no panel, since the reply may come after this one has gone.
    static void afterJudge(const Value& result, const Parameters& continuation);
    /// A touch has ended on the backdrop.
    void onTouch();
    /// The side buttons that lead somewhere: the skills save and go back, the exclusive pieces go without saving.
    void onSkill();
    void onExc();
    /// The team and pet buttons lead nowhere in this game: their locks say so while they are held.
    void onFormat() {}
    void onPet() {}

    /// The continuation: what starts the fight, or after leaving, the way back.
    Parameters callback_;
    /// The dim backdrop over the whole screen: a tap on it saves and goes back.
    Ref<QMQuad> backQuad_;
    /// The side buttons, only when the panel is opened from the summoner browser.
    Ref<QMButton> skillBtn_;
    Ref<QMButton> formatBtn_;
    Ref<QMButton> excBtn_;
    Ref<QMButton> petBtn_;
};

}
