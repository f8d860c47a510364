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

constexpr double kRowLeft = 60;
constexpr Rect kLabelBox{126, 44, 250, 42};
constexpr Rect kWideLabelBox{30, 44, 340, 42};
constexpr TextStyle kLabelStyle{.size = 23, .hAlign = HAlign::Left, .stroke = true};
constexpr Point kIconAt{68, 65};
// Centred across the row, below its label and control.
constexpr Point kWireAt{75, 100};
constexpr Point kControlAt{440, 65};

/// The rows by their keys, as the stored sound flags name the first two.
enum class Setting { seVoloume, bgVoloume, account, center, logOut };

void onCenter() {
    LocalBackUp::clearData(Backup::GameRole);
    PlatformPlugin::instance().onSetUp();
}

void onLogOut() {
    PlatformPlugin::instance().onLogOut();
}

/// The rows have little in common, so each opens as many layers as the richest and leaves the others' empty.
class SettingView : public ListRow<Setting> {
public:
    using ListRow::ListRow;

protected:
    Point initPos() const override { return {kRowLeft, index() * itemHeight()}; }

    void init() override {
        const auto card = pushImage("upLevelChooserBgBox");
        card->setScaleX(itemWidth() / card->width());
        switch (config) {
            case Setting::seVoloume: return addSwitch("seVoloumeMute");
            case Setting::bgVoloume: return addSwitch("bgVoloumeMute");
            case Setting::account: return addAccount();
            case Setting::center: return addChannelButton("jinru", "platformPop", onCenter);
            case Setting::logOut: return addChannelButton("zhuxiao", "logOutPop", onLogOut);
        }
    }

    bool endEffect(const RowTouch& touch) override {
        if (tick_ && (touch.hit == tick_.get() || touch.hit == frame_.get())) toggleSound();
        return ListRow::endEffect(touch);
    }

private:
    static constexpr int kSwitchLayers = 4;
    static constexpr int kButtonLayers = 3;

    void addSwitch(std::string_view textId) {
        pushLabel(textId, kLabelBox, kLabelStyle);
        pushImage("wire", kWireAt);
        soundOn_ = pushImage("unMute", kIconAt, {.centered = true});
        soundOff_ = pushImage("mute", kIconAt, {.centered = true});
        frame_ = pushImage("chooseBg", kControlAt, {.centered = true});
        tick_ = pushImage("choose", kControlAt, {.centered = true});
        pushEmptyLayers(kButtonLayers);
        showSound();
    }

    void addAccount() {
        pushText(Language::labelled("account", GameConfig::instance().role.roleId), kWideLabelBox, kLabelStyle);
        pushImage("wire", kWireAt);
        pushEmptyLayers(kSwitchLayers + kButtonLayers);
    }

    void addChannelButton(std::string_view caption, std::string_view question, void (*onConfirm)()) {
        pushLabel("platform", kWideLabelBox, kLabelStyle);
        pushEmptyLayers(1 + kSwitchLayers);
        const auto ask = [=, this] { Popup_Expand::ask(Language::getTextFromId(question), this, onConfirm); };
        setViewBtn(caption, "btn_blue_88_45", kControlAt, ask, {.border = "btn_border_107_62", .caption = caption});
    }

    bool isMuted() const {
        const auto& sound = QMGame::gameSound();
        return config == Setting::seVoloume ? sound.getSeVoloumeMute() : sound.getBgVoloumeMute();
    }

    void toggleSound() {
        auto& sound = QMGame::gameSound();
        config == Setting::seVoloume ? sound.setSeMute(!isMuted()) : sound.setBgMute(!isMuted());
        showSound();
        dispatchRefreshEvent();
    }

    void showSound() {
        tick_->setVisible(!isMuted());
        soundOn_->setVisible(!isMuted());
        soundOff_->setVisible(isMuted());
    }

    Ref<QMImage> soundOn_;
    Ref<QMImage> soundOff_;
    Ref<QMImage> frame_;
    Ref<QMImage> tick_;
};
}

void SettingPanel::init() {
    addImage("img_settingBg", kWindowAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); });

    initSettingChooser();
    addImage("img_storeTitle", kTitleAt, {.centered = true});
    addLabel("shezhi", kTitleBox, {.size = 30, .stroke = true});
}

void SettingPanel::initSettingChooser() {
    std::vector rows{Setting::seVoloume, Setting::bgVoloume, Setting::account, Setting::center};
    if (LoginRecord::instance().platForm == PlaftformType::PFR_ANDROID_XM) rows.push_back(Setting::logOut);
    const auto settingScroll = make<ScrollList<SettingView>>(kList, std::move(rows));
    addChild(settingScroll, kListAt);
}

void SettingPanel::showNotify() {
    if (auto* world = parentWorld()) world->setBg({Hellfire::instance()});
    ActivePanel::showNotify();
}

}
