#pragma once

#include "screens/formation/FormSprite.h"
#include "screens/formation/HeroFormChooserView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The base of the panels that put a formation editor under a list to choose from. It waits for the skeletons of all
/// the player's heroes, so a figure shows the moment it is seated. A subclass calls one of the two builders in init().
class FormPanel : public ActivePanel {
public:
    using Choices = ScrollList<HeroFormChooserView>;

    explicit FormPanel(std::vector<std::string> pngs = {}, const std::vector<std::string>& extraBones = {});

    /// The scroller of the list to choose from, once a builder has made it.
    const Ref<Choices>& heroScroll() const { return heroScroll_; }

protected:
    static constexpr double kRaisedAreaY = 155;

    void init() override;
    void onShowComplete() override;
    /// Lets go of the list to choose from before the rest of the panel.
    void onRelease() override;

    /// The editor before a fight: the list has the summoner's pieces ahead of the heroes, in a frame. A panel may
    /// bring an editor of its own for that kind, and its controls, which go in between the editor and the list.
    void addBattleEditor(const Ref<FormKind>& kind, Ref<FormSprite> editor = nullptr, const Action& controls = {});
    /// A fight sounds "se_btn_battle_start" as it is called, an arena match "se_pipei".
    void addBattleButton(Action onTap, std::string_view sound = "se_btn_battle_start");
    /// The editor of heroes alone, that far down in the area, its controls, then the list. Its equipment seats are only
    /// to look at.
    void addTeamEditor(const Ref<FormKind>& kind, double editorY, const std::string& summonerId = {},
                       const Action& controls = {});

    /// See FormMemory::save().
    void save(std::function<void(const Value&)> completion) const { formSprite_->memory().save(std::move(completion)); }
    /// The same, for a completion that has no use for the result.
    void save(std::function<void()> completion) const {
        save([completion = std::move(completion)](const Value&) {
            if (completion) completion();
        });
    }

    /// A choice tapped in the list goes to the editor. What it seats is flagged, and the list shows it marked.
    virtual void onChooserClick(const FormChoiceClick& click);
    /// Hands the choice to the editor, and says whether it was seated.
    bool place(const FormChoiceClick& click) const;
    /// Sets the flag of a seated choice, lets the panel note what it seated, and rebuilds the list, which then shows
    /// it marked.
    void flagPlaced(const FormChoiceClick& click, const std::function<void()>& noted = {});
    /// The editor's carousel has begun to move to another summoner, and has come to rest. A battle editor's list then
    /// shows the pieces of the summoner on show.
    virtual void onFormSpriteMoveStart() {}
    virtual void onFormSpriteMoveEnd();

    /// Stops hearing the editor and the list, before they are let go.
    void stopListening() const;
    /// Lets go of the list to choose from, once; a panel whose other parts must go after it calls this first.
    void releaseHeroScroll();
    /// Each half of it: the editor's moves and placements, and the list's taps.
    void stopHearingEditor() const;
    void stopHearingList() const;

    /// The list to choose from, in a scroller over that part of the area, in cells of that kind of formation.
    void updateHeroScroll(const Ref<FormKind>& kind, const Rect& window, Choices::Configs choices);
    /// A cell of the list. A panel whose cells are of a class of their own makes them here.
    virtual Ref<HeroFormChooserView> makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                                    const Ref<FormKind>& kind) const;

    Ref<QMSprite> heroArea_;
    Ref<FormSprite> formSprite_;

private:
    void listenToMoves();

    Ref<Choices> heroScroll_;
    /// What a battle editor's list offers for the summoner on show; nothing for a team editor, whose list stays.
    std::function<Choices::Configs()> battleChoices_;
};

}
