#pragma once

#include <deque>

#include "ui/popup/BasePopup.h"

namespace veyra {

/// The errors that the client raises itself, for TipInfoPopup::addTip().
namespace errorId {
inline constexpr std::string_view EquipAtRoleLevel = "13040";
inline constexpr std::string_view SummonerHeroStays = "13043";
inline constexpr std::string_view HeroInATeam = "13044";
inline constexpr std::string_view TeamFull = "13045";
/// A tap on a helper pool that the pool before it still holds back.
inline constexpr std::string_view HiredHeroLocked = "13076";
inline constexpr std::string_view NoRunePoints = "13301";
inline constexpr std::string_view CannotPayHire = "14010";
inline constexpr std::string_view NameForbidden = "name_forbid";
}

/// Error tips, and notices that float up the screen. It never dims and never takes a touch.
class TipInfoPopup : public BasePopup {
public:
    static TipInfoPopup& instanse();

    /// Prompts the name of the id's row. What has no row, such as a sentence, is shown as it stands.
    static void addTip(std::string_view errorId);

    /// Offers the player stamina, or training points, for diamonds, as far as the VIP level allows.
    static void buyPower() { instanse().powerOfferAsked.emit(); }
    static void buyTrainPoint() { instanse().trainPointOfferAsked.emit(); }
    /// The offers read the player's VIP record and diamonds, which lie beyond this layer: the application answers these
    /// two with them.
    Signal<> powerOfferAsked;
    Signal<> trainPointOfferAsked;

    /// Lets the display rise from y 450 to y 100 while it fades out. Its x stays. Lines that come together stack, up
    /// to a few, and the rest wait their turn.
    void showContent(const Ref<DisplayObject>& display, double seconds = 4);

    void remove() override { hide(); }

protected:
    void init() override;

private:
    struct Waiting {
        Ref<DisplayObject> display;
        double seconds;
    };

    bool makeRoomFor(const DisplayObject& display);
    void startWaiting();
    void rise(const Ref<DisplayObject>& display, double seconds);

    std::deque<Waiting> waiting_;
    JobHandle retry_;
};

}
