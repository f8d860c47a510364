#pragma once

#include "model/formation/FormationStore.h"

namespace veyra {

class SummonerModel;

/// What tells one kind of formation from another: where it is saved, what it is called on the wire, and which flag
/// says that a hero or a piece is already seated. The editor, its list and the save are the same for every kind.
class FormKind {
public:
    static constexpr std::string_view FORMATION_TAG_NOR = "nor";
    static constexpr std::string_view FORMATION_TAG_ARENA = "arena";
    static constexpr std::string_view FORMATION_TAG_ORE = "ore";

    static Ref<FormKind> normal();
    static Ref<FormKind> arena();

    /// The carousel's summoners: those that can be chosen, in its order, and those that follow them read-only.
    struct Summoners {
        std::vector<Ref<SummonerModel>> liveS;
        std::vector<Ref<SummonerModel>> deadS;
    };

    virtual ~FormKind() = default;

    virtual std::string_view formTag() const = 0;
    /// The summoner who leads in this kind of fight.
    virtual std::string summonerInUse() const = 0;
    /// Every summoner of the role can be chosen, unless a kind says otherwise.
    virtual Summoners summoners() const;

    /// The seats that an edit starts from and is judged against.
    virtual HeroSeats savedHeroes(std::string_view summonerId) const = 0;
    virtual EquipSeats savedPieces(std::string_view summonerId) const = 0;

    /// The flags live on the shared models and name no summoner, so nothing can sit with two summoners at once.
    virtual bool isPlaced(const HeroModel& hero) const = 0;
    virtual bool isPlaced(const ExcEquipModel& piece) const = 0;
    virtual void setPlaced(HeroModel& hero, bool placed) const = 0;
    virtual void setPlaced(ExcEquipModel& piece, bool placed) const = 0;
    /// Undoes what edits that were never saved have done to the flags.
    virtual void restoreFlags() const = 0;

    /// The picture that a list cell lays over a hero or a piece, or nothing.
    virtual std::string_view markOf(const HeroModel& hero) const { return isPlaced(hero) ? kOnFormMark : ""; }
    virtual std::string_view markOf(const ExcEquipModel& piece) const { return isPlaced(piece) ? kOnFormMark : ""; }
    /// Whether the cells of this kind take no tap while marked (those of the mines), so the editor leaves marks to
    /// them.
    virtual bool refusesMarked() const { return false; }
    /// Whether the list of heroes follows the data layer's sort, or the order in which the heroes arrived.
    virtual bool sortsChoices() const { return true; }
    /// Runs before the list is built, and again whenever it is rebuilt for another summoner.
    virtual void beforeChoices() const {}
    /// Whether a figure can be carried to another seat. Where it can't, any touch that ends takes it off.
    virtual bool dragsBetweenSeats() const { return true; }
    /// Runs after every edit of the seats of a summoner.
    virtual void edited(std::string_view /*summonerId*/, const HeroSeats& /*heroes*/,
                        const EquipSeats& /*pieces*/) const {}

    static constexpr std::string_view kOnFormMark = "tf_hasOnForm";
};

}
