#pragma once

#include "screens/summoner/PortraitPose.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class HeroModel;
class SummonerModel;

/// The base of the full screens that show one of the player's summoners at a time: its portrait and name, the arrows
/// to its neighbours, and the tabs between these screens. It opens on the summoner in use.
class SummonerBrowser : public ActivePanel {
public:
    /// The role's summoners, in the order they are browsed.
    static const std::vector<Ref<SummonerModel>>& roleList();

    void showNotify() override;
    void hideNotify() override;

protected:
    enum class Tab { Skills, Exclusive };

    SummonerBrowser(PanelOptions options, Tab tab);

    /// A subclass calls it, builds its own content, and then calls updateRole().
    void init() override;
    /// Shows what belongs to curRole(). Overrides call the base.
    virtual void updateRole();
    /// Another summoner has begun to slide in.
    virtual void onRoleChanged() {}
    /// The portrait has reached its pose.
    virtual void onEntered() {}
    /// The player has tapped to go back. Overrides end by calling leave().
    virtual void onback() { leave(); }
    /// The server has refused to put the summoner shown to use, and the screen stays.
    virtual void onLeaveRefused() {}

    /// As the role holds it now.
    Ref<SummonerModel> curRole() const;
    /// Its position in roleList(), which a rebuilt list keeps for the same summoner; 0 for one the role lacks.
    int curIndex() const;
    /// Puts the summoner shown to use, then goes back.
    void leave();

    /// Lets the portrait follow a moving touch. At its end, an arrow or a drag goes to a neighbour, and all else back.
    void browseBy(const TouchEvent& touch);
    bool isTab(const DisplayObject* object) const;
    /// Whether the object is a part of the portrait shown or one of the two arrows.
    bool isCarouselPart(const DisplayObject* object) const;
    /// Registers the title, the arrows and the tabs for a show or a hide.
    void slideControls();
    /// Lets go of the portrait shown, as the screen goes.
    void releasePortrait();

    /// Whether the object is that part of the screen or lies inside it.
    static bool isWithin(const DisplayObject* object, const DisplayObject& part);

    /// True from a touch end that moves to another summoner or leaves until that has settled; no other touch end
    /// is acted on meanwhile.
    bool onPlay_ = false;
    /// The home bars have been called back already, before the screen is left.
    bool barsBack_ = false;

private:
    void addTabs();
    /// The next summoner slides in from the right, or the previous one from the left.
    void moveRoleLeft() { moveRole(1); }
    void moveRoleRight() { moveRole(-1); }
    void moveRole(int step);
    /// Finds the own hero of the summoner shown, whose rarity colours the name.
    void setRoleHero();

    Tab tab_;
    PortraitPose pose_;
    std::string curRoleId_;
    Ref<QMSprite> avaCon_;
    Ref<SummonerAva> curAva_;
    Ref<QMSprite> title_;
    Ref<HeroModel> curRoleHero_;
    Ref<QMQuadText> tf_roleName_;
    Ref<QMSprite> tabs_;
    Ref<QMImage> left_;
    Ref<QMImage> right_;
};

}
