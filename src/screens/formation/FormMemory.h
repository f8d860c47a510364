#pragma once

#include <functional>

#include "screens/formation/FormKind.h"

namespace veyra {

/// The unsaved seats of every summoner that an editor has shown, with the rules of editing them and the one sequence
/// that saves them. It draws nothing. The edits are those of the summoner `formId`.
class FormMemory {
public:
    FormMemory(Ref<FormKind> kind, std::string summonerId) : formId(std::move(summonerId)), kind_(std::move(kind)) {}

    const FormKind& kind() const { return *kind_; }

    /// A summoner's seats, which start as the saved ones. The records are shared with the store and never changed.
    HeroSeats& getFormMemory(std::string_view summonerId);
    EquipSeats& getEquipFormMemory(std::string_view summonerId);
    /// Puts a new record on a seat of a summoner, whose memory starts from the saved seats.
    void setFormMemory(std::string_view summonerId, std::size_t seat, Ref<FormModel> record);
    void setEquipFormMemory(std::string_view summonerId, std::size_t seat, Ref<equipFormModel> record);
    HeroSeats& formList() { return getFormMemory(formId); }
    EquipSeats& equipFormList() { return getEquipFormMemory(formId); }

    /// Takes the first empty seat; false if there is none or it is seated already. A hero also sorts the seats. The
    /// flag that marks what was placed is left to the host of the editor, which sets it on a true answer.
    bool placeHero(const Ref<HeroModel>& hero);
    /// Whether the shown summoner has a hero seat left empty, and whether one of its seats holds the hero.
    bool hasEmptyHeroSeat();
    bool seatsHero(const std::string& globalId);
    bool placePiece(const Ref<ExcEquipModel>& piece);
    /// False for an empty seat and for a summoner's own hero. What was seated loses its flag first, and is told so
    /// before its seat is emptied.
    bool removeHero(std::size_t seat, const std::function<void()>& freed = {});
    void removePiece(std::size_t seat, const std::function<void()>& freed = {});
    void swapHeroes(std::size_t seat, std::size_t otherSeat);

    /// Whether the summoner, any hero seat or any equipment seat differs from what is saved.
    bool judgeFormChange() const { return formId != kind_->summonerInUse(); }
    bool judgeFormUpdate() const;
    bool judgeEquipFormUpdate() const;

    /// The parameters of the three commands. The seats are those of every summoner in the memory, changed or not.
    Value commitChangeForm() const;
    Value commitUpdateForm() const;
    Value commitUpdateEquipForm() const;

    /// Sends what has changed in one batch. The completion runs once with the result of the batch's last command: after
    /// the reply, be it a refusal, or at once with null if there is nothing to send. It outlives the editor, so it must
    /// not capture a screen.
    void save(std::function<void(const Value&)> completion) const;

    /// Every summoner's seats that the editor has shown, in the order it first showed them.
    const SeatsBySummoner<HeroSeats>& formChange() const { return formChange_; }
    const SeatsBySummoner<EquipSeats>& equipChange() const { return equipChange_; }

    std::string formId;

private:
    /// Whether the mark of what is to be placed refuses it.
    template <class Model>
    bool refusedByMark(const Model& model) const;

    Ref<FormKind> kind_;
    SeatsBySummoner<HeroSeats> formChange_;
    SeatsBySummoner<EquipSeats> equipChange_;
};

}
