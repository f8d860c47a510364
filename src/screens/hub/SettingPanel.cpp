/*
 * Shows the settings as a scrolling list: two sound switches, the account, the channel's user
 * centre and, on one platform, the log-out. Each row builds itself from its Setting key, and a
 * touch on a switch is handled by the row in endEffect(). The mute flags live in gameSound(); a
 * row reads them afresh whenever it picks its pictures. The two channel buttons ask in a popup
 * before they call the platform plugin.
 */
#include "screens/hub/SettingPanel.h"

#include "model/GameConfig.h"
#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "net/channel/PlaftformType.h"
#include "net/channel/PlatformPlugin.h"
#include "ui/Lists.h"
#include "ui/particle/Hellfire.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {
constexpr Point kWindowAt{28, 180};
constexpr Point kTitleAt{320, 184};
constexpr Rect kTitleBox{200, 158, 240, 44};
constexpr Point kBackAt{58, 190};
constexpr Point kListAt{0, 246};
constexpr ListLayout kList{.size = {640, 547}, .item = {520, 136}};

// Centres a row 520 wide in the list's 640: (640 - 520) / 2 = 60.
constexpr double kRowLeft = 60;
constexpr Rect kLabelBox{126, 44, 250, 42};
constexpr Rect kWideLabelBox{30, 44, 340, 42};
constexpr TextStyle kLabelStyle{.size = 23, .hAlign = HAlign::Left};
constexpr Point kIconAt{68, 65};
// Centred across the row, below its label and control.
constexpr Point kWireAt{75, 100};
constexpr Point kControlAt{440, 65};

/// The rows by their keys, as the stored sound flags name the first two.
enum class Setting { seVoloume, bgVoloume, account, center, logOut };

/// The rows have little in common, so each opens as many layers as the richest and leaves the others' empty.
class SettingView : public ListRow<Setting> {
public:
    using ListRow::ListRow;

protected:
    // With rows 136 high, the third one, index 2, starts at y 272.
    Point initPos() const override { return {kRowLeft, index() * itemHeight()}; }

    void init() override {
        const auto card = pushImage("upLevelChooserBgBox");
        // Stretches the card to the row's width and leaves its height alone: a picture 260 wide
        // would get 520 / 260 = 2.
        card->setScaleX(itemWidth() / card->width());
        switch (config) {
            case Setting::seVoloume: return addSwitch("seVoloumeMute");
            case Setting::bgVoloume: return addSwitch("bgVoloumeMute");
            case Setting::account: return addAccount();
            case Setting::center: return addChannelButton("jinru", [this] { onCenter(); });
            case Setting::logOut: return addChannelButton("zhuxiao", [this] { onLogOut(); });
        }
    }

public:
    /// Asks first; then the role's own records go, and the store channel's user centre opens.
    void onCenter() {
        Popup_Expand::ask(Language::getTextFromId("platformPop"), this, [] {
            LocalBackUp::clearData(Backup::GameRole);
            PlatformPlugin::instance().onSetUp();
        });
    }

    /// Asks first; then the store channel logs out.
    void onLogOut() {
        Popup_Expand::ask(Language::getTextFromId("logOutPop"), this, [] { PlatformPlugin::instance().onLogOut(); });
    }

protected:
    bool endEffect(const RowTouch& touch) override {
        // choose_ is null in rows without a switch, so a touch there toggles nothing. Either
        // picture of the control counts as a hit.
        if (choose_ && (touch.hit == choose_.get() || touch.hit == chooseBg_.get())) toggleSound();
        // Any touch that ends on a row has the rows drawn again.
        dispatchRefreshEvent();
        return ListRow::endEffect(touch);
    }

private:
    // The mute and unMute icons and the two pictures of the control. With the card, the label, the
    // wire and the button's three, each row comes to ten layers; a new picture in one kind of row
    // has to be matched in the others.
    static constexpr int kSwitchLayers = 4;
    // The button's picture, its border and its caption.
    static constexpr int kButtonLayers = 3;

    void addSwitch(std::string_view textId) {
        name_ = pushLabel(textId, kLabelBox, kLabelStyle);
        mute_ = pushImage("mute", kIconAt, {.isRePivot = true});
        unMute_ = pushImage("unMute", kIconAt, {.isRePivot = true});
        wire_ = pushImage("wire", kWireAt);
        chooseBg_ = pushImage("chooseBg", kControlAt, {.isRePivot = true});
        choose_ = pushImage("choose", kControlAt, {.isRePivot = true});
        pushEmptyLayers(kButtonLayers);
        // Has to come after the icons and the control exist, as it sets their visibility.
        showSound();
    }

    void addAccount() {
        name_ =
            pushText(Language::withColon("account", GameConfig::instance().role.roleId), kWideLabelBox, kLabelStyle);
        wire_ = pushImage("wire", kWireAt);
        // Card, label and wire are three layers; these seven bring the row to ten.
        pushEmptyLayers(kSwitchLayers + kButtonLayers);
    }

    void addChannelButton(std::string_view caption, Action onTap) {
        // Both channel rows carry this same label; the caption on the button tells them apart.
        name_ = pushLabel("platform", kWideLabelBox, kLabelStyle);
        // One for the wire and four for the switch, so that the button's layers come last.
        pushEmptyLayers(1 + kSwitchLayers);
        const auto button = setViewBtn(caption, "btn_blue_88_45", kControlAt, std::move(onTap),
                                       {.border = "btn_border_107_62", .caption = caption});
        enterBtn_ = button.image;
        enterBtn_b_ = button.border;
        enterBtn_t_ = button.caption;
    }

    // Meant for the two sound rows: any key other than seVoloume reads the bgVoloume flag.
    bool isMuted() const {
        const auto& sound = QMGame::gameSound();
        return config == Setting::seVoloume ? sound.getSeVoloumeMute() : sound.getBgVoloumeMute();
    }

    void toggleSound() {
        auto& sound = QMGame::gameSound();
        // Sets the opposite of the current flag, and showSound() then reads it back for the
        // pictures.
        config == Setting::seVoloume ? sound.setSeMute(!isMuted()) : sound.setBgMute(!isMuted());
        showSound();
    }

    void showSound() {
        // mute_ and unMute_ lie on the same spot, so exactly one of them is visible. choose_ goes
        // with unMute_, while chooseBg_ stays in view.
        choose_->setVisible(!isMuted());
        unMute_->setVisible(!isMuted());
        mute_->setVisible(isMuted());
    }

    /// The row's label.
    Ref<QMQuadText> name_;
    Ref<QMImage> unMute_;
    Ref<QMImage> mute_;
    /// The divider of the sound and account rows.
    Ref<QMImage> wire_;
    Ref<QMImage> chooseBg_;
    Ref<QMImage> choose_;
    /// The user centre's or the log-out's button, its border and its label.
    Ref<QMImage> enterBtn_;
    Ref<QMImage> enterBtn_b_;
    Ref<QMQuadText> enterBtn_t_;
};
}

void SettingPanel::init() {
    settingSpr_ = addSprite();
    activeBox_ = settingSpr_->addImage("img_settingBg", kWindowAt);
    settingSpr_->addButton("btn_hero_back", kBackAt, [this] { onBack(); });

    initSettingChooser();
    settingSpr_->addImage("img_storeTitle", kTitleAt, {.isRePivot = true});
    settingSpr_->addLabel("shezhi", kTitleBox, {.size = 30});
}

void SettingPanel::initSettingChooser() {
    std::vector rows{Setting::seVoloume, Setting::bgVoloume, Setting::account, Setting::center};
    // The log-out row depends on the platform in the login record; the other four are there on any
    // platform.
    if (LoginRecord::instance().platForm == PlaftformType::PFR_ANDROID_XM) rows.push_back(Setting::logOut);
    settingScroll_ = settingSpr_->addChild(make<ScrollList<SettingView>>(kList, std::move(rows)), kListAt);
    // Points into the scroller, so it holds only as long as settingScroll_ does.
    settingChooser_ = &settingScroll_->chooser();
}

void SettingPanel::showNotify() {
    // The backdrop belongs to the world, so it is set again at each show; without a parent world
    // this step is left out.
    if (auto* world = parentWorld()) world->setBg({Hellfire::instance()});
    ActivePanel::showNotify();
}

void SettingPanel::onRelease() {
    // Still null if the panel goes before init() has built the list.
    if (settingScroll_) settingScroll_->release();
    ActivePanel::onRelease();
}

}
