/*
 * Builds the home world's bottom bar from a single table and turns a tap on a button into a switch
 * of panel. The buttons are made once with empty actions; each reload attaches the listeners that
 * do the work, and unregisteWorldData takes them off again. Buttons and table rows are matched by
 * index, so both must keep the same order.
 */
#include "screens/hub/bars/BottomPanel.h"

#include "support/Log.h"

namespace veyra {
namespace {
constexpr Point kBackgroundAt{0, 850};
constexpr double kButtonLine = 898;

struct Destination {
    std::string_view name;
    std::string_view picture;
    double x;
    std::string_view panel;
    std::string_view sound;
};

// A row that gives no sound leaves that field empty, and goTo then plays nothing; here only the
// tavern row has one.
constexpr Destination kDestinations[] = {
    {"homePageBtn", "btn1_main_homePage", 68, PanelRemark::MAIN_PANEL},
    {"heroBtn", "btn1_main_figure", 190, PanelRemark::HERO_PANEL},
    {"battleBtn", "btn1_main_fighting", 320, PanelRemark::MAPNAVIGATION_PANEL},
    {"tavernBtn", "btn1_main_pub", 450, PanelRemark::TAVERN_PANEL, "se_jiuguan"},
    {"settingBtn", "btn1_main_setting", 572, PanelRemark::SETTING_PANEL},
};

void goTo(const Destination& destination) {
    if (!destination.sound.empty()) QMGame::gameSound().playSE(destination.sound);
    openPanel(destination.panel, {.reference = false, .clear = true});
    logDebug("{}", destination.name);
    NewbeeManager::raise();
}
}

void BottomPanel::init() {
    addImage("main_bottomBox", kBackgroundAt)->setTouchable(false);
    for (const auto& destination : kDestinations) {
        const auto button = addButton(destination.picture, {destination.x, kButtonLine}, [] {});
        button->setName(std::string(destination.name));
        buttons_.push_back(button);
    }
}

void BottomPanel::reload() {
    SlidingBar::reload();
    // Old listeners go first, so that a repeated reload doesn't leave two on a button and open its
    // panel twice.
    unregisteWorldData();
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // Unlike the button's own action, this one also runs when the finger has slipped off.
        onTap(buttons_[index], [&destination = kDestinations[index]] { goTo(destination); });
    }
}

void BottomPanel::unregisteWorldData() {
    for (const auto& button : buttons_) button->removeEventListener(kTouch, this);
}

}
