#pragma once

#include <optional>
#include <tuple>

#include "screens/formation/FormMemory.h"
#include "ui/list/ChooserEvent.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class FormSeats;
class HeroAva;
class RoleSellectSprite;
class SummonerModel;

/// The formation editor, for every kind of formation: the seats of one summoner above the carousel that switches to
/// another. Heroes are dragged between seats and tapped off them. Nothing reaches the server before memory().save().
class FormSprite : public QMSprite {
public:
    /// The carousel has begun to move, and has come to rest.
    static constexpr EventType<> MOVE_EVENT_START{"MOVE_EVENT_START"};
    static constexpr EventType<> MOVE_EVENT_END{"MOVE_EVENT_END"};
    /// The summoner on show was tapped.
    static constexpr EventType<> SELF_CLICK{"SELF_CLICK"};
    /// The kinds of formation, as their memories name them.
    static constexpr std::string_view FORMATION_TAG_NOR = FormKind::FORMATION_TAG_NOR;
    static constexpr std::string_view FORMATION_TAG_ARENA = FormKind::FORMATION_TAG_ARENA;
    static constexpr std::string_view FORMATION_TAG_ORE = FormKind::FORMATION_TAG_ORE;
    /// A tap has taken a hero or a piece off its seat, and cleared its flag.
    static constexpr EventType<> kPlacementChanged{"placementChanged"};

    /// What a tap can take off its seat.
    enum class Removable { Nothing, Heroes, HeroesAndPieces };

    /// Without a summoner it starts at the one in use for that kind.
    FormSprite(const Ref<FormKind>& kind, Removable removable, const std::string& summonerId = {});

    const FormMemory& memory() const { return memory_; }
    /// The kind of formation edited, and the summoner whose formation is shown.
    std::string_view formTag() const { return memory_.kind().formTag(); }
    const std::string& formId() const { return memory_.formId; }

    /// Each seats what was chosen from a list, if it can be, and says whether it did. Nothing can while the summoner
    /// is being switched. On a true answer the host sets the flag of what was seated and rebuilds its list.
    bool onSellectHero(const Ref<HeroModel>& hero);
    bool onSellectEquip(const Ref<ExcEquipModel>& piece);

    /// A button among the seats, which slides with them, when there is a summoner to choose. It is added once the
    /// editor has been built.
    void addCommitButton(std::string picture, Point position, Action onTap, const ButtonOptions& options = {});

    void playHeroAnimation();
    void stopHeroAnimation();
    /// Slides to that summoner's formation, out the way of the latest switch and in from the other side. The carousel
    /// stays where it is.
    void changeForm(const std::string& summonerId);
    /// The place of the shown summoner in the carousel.
    int formIndex() const { return formIndex_; }
    /// By seat, the figure or the icon that stands there, or null; nothing before the editor is built.
    const std::vector<Ref<HeroAva>>& avaList() const;
    const std::vector<Ref<QMImage>>& eAvaList() const;
    void onRelease() override;

protected:
    void init() override;
    /// Whether the editor tells its panel that the carousel has begun to move; an editor without a use for it
    /// leaves the carousel's start unheard.
    virtual bool tellsMoveStart() const { return true; }
    /// The seats have just been read and drawn: on the build, after a switch and after every edit.
    virtual void seatsShown() {}
    /// The carousel's summoners have been chosen, as the editor builds and before the carousel shows them.
    virtual void summonersChosen(const FormKind::Summoners& /*summoners*/) {}

    /// The commit button, once it stands among the seats.
    Ref<QMButton> btn_fight;
    /// Where the touched figure or icon stood when the touch began, in the seats' units.
    double px = 0;
    double py = 0;

private:
    /// A figure under the finger, and how far it has been carried.
    struct Grip {
        std::size_t seat = 0;
        Point offset;
    };

    void build();
    void setSummonerList();
    void addWaitingButton();
    /// Draws the shown summoner's seats, figures and icons; the figures start when asked to.
    void setSeat(bool play = false);
    /// After an edit of the hero seats: the figures, which play while the editor takes edits, then the seats.
    void showHeroEdit();
    /// After an edit of the equipment seats: the icons, then the seats.
    void showPieceEdit();
    bool editable() const { return formArea_ && !switching_; }

    bool onChangeSummoner(int index);
    void onMoveStart(const ChooserEvent& start);
    /// The summoner on show was tapped again.
    void clickSelf();

    /// The transfer effect at each of these corners.
    void flash(const std::vector<Point>& corners);
    /// A touch on a seated figure, handed on by its phase.
    void onHeroTouch(std::size_t seat, const TouchEvent& touch);
    void onTouchBegan(std::size_t seat);
    void onTouchMoved(const TouchEvent& touch);
    void onTouchEnded(std::size_t seat, const TouchEvent& touch);
    void onPieceTouch(std::size_t seat, const TouchEvent& touch);
    std::optional<Grip> letGo();
    void takeHeroOff(std::size_t seat);
    /// A figure let go away from where it was taken moves to the seat under it, or goes back.
    void heroMoveCheck(std::size_t seat, Point point);

    FormMemory memory_;
    Removable removable_;
    std::vector<Ref<SummonerModel>> summoners_;
    int formIndex_ = 0;
    /// +1 when the latest switch went to a later summoner, -1 to an earlier one.
    int steering_ = 1;
    Ref<FormSeats> formArea_;
    Ref<RoleSellectSprite> heroSellectSprite_;
    std::optional<Grip> grip_;
    bool switching_ = false;
    std::optional<std::tuple<std::string, Point, Action, ButtonOptions>> commitButton_;
};

/// The editor of the normal formations: its memory starts from the saved ones, and it is judged against the summoner
/// in use.
class HeroFormSprite : public FormSprite {
public:
    explicit HeroFormSprite(const std::string& summonerId = {}, Removable removable = Removable::HeroesAndPieces)
        : HeroFormSprite(FormKind::normal(), summonerId, removable) {}

protected:
    HeroFormSprite(const Ref<FormKind>& kind, const std::string& summonerId, Removable removable)
        : FormSprite(kind, removable, summonerId) {}
};

/// The editor of the arena formations: the same rules over the arena's saved formations, its summoner and its flags.
class ArenaFormSprite : public HeroFormSprite {
public:
    explicit ArenaFormSprite(const std::string& summonerId = {}, Removable removable = Removable::HeroesAndPieces)
        : HeroFormSprite(FormKind::arena(), summonerId, removable) {}
};

/// The editor for that kind of formation: of the normal or the arena formations where the kind is one of them.
Ref<FormSprite> makeFormSprite(const Ref<FormKind>& kind, FormSprite::Removable removable,
                               const std::string& summonerId = {});

}
