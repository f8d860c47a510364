/*
 * Runs the login page, which switches between two views: the chosen server with its ways in, and
 * the list to choose from. A pick in the list changes chosen_ and rebuilds the first view.
 * Entering records the server and asks whether the account has a role there: if so the page
 * completes, otherwise the name screen takes over and completes it later. Without a chosen record,
 * entering does nothing.
 */
#include "screens/login/LoginSelect.h"

#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/login/EnterNameCon.h"
#include "ui/Controls.h"
#include "ui/list/BaseScroll.h"
#include "ui/list/Chooser.h"

namespace veyra {
namespace {

constexpr Size kRowSize{390, 60};
constexpr Rect kEnterArea{0, 0, 640, 750};
constexpr Point kChosenCenter{320, 792};
constexpr Point kEnterButton{320, 890};
constexpr Point kListCenter{320, 760};
// At 60 a row, the window's height of 270 has room for four and a half rows; the rest is reached
// by scrolling.
constexpr Rect kListWindow{125, 645, 400, 270};

class LoginServerView : public ListRow<Value> {
public:
    using ListRow::ListRow;

protected:
    void init() override {
        constexpr TextStyle kStyle{.size = 30, .hAlign = HAlign::Left, .stroke = true};
        pushImage("login_view_bg");
        pushImage("login_view_state_0", {30, 29}, {.isRePivot = true});
        pushImage("login_view_select", {360, 29}, {.isRePivot = true});
        pushText(std::to_string(index() + 1) + Language::getTextFromId("tf_qu"), {58, 6, 70, 44}, kStyle);
        pushText(config["name"], {110, 6, 230, 44}, kStyle);
        onRowTap([this] { dispatchClickEvent(); });
    }
};

}

void LoginSelect::init() {
    servers_ = LoginRecord::instance().getServerGroupInfo();
    const auto stored = LocalBackUp::getData(backup::LastServer);
    // The server of the last entry wins, then the first of the list. With neither, chosen_ holds
    // no object, which showChosen and onEnter both test for.
    chosen_ = stored.isObject() || servers_.empty() ? stored : servers_.front();
    addImage("login_bg");
    cateaCurServer();
    createServerList();
    // Has to follow both builders, since it sets the visibility of both views.
    showList(false);
}

void LoginSelect::cateaCurServer() {
    curServer_ = addSprite();
    curServer_->addImage("login_box_small", kChosenCenter, {.isRePivot = true});
    // The area ends at y 750 and the chosen row begins at 762, so a tap on the row opens the list
    // instead of entering.
    curServer_->addHitArea("enterArea", kEnterArea, [this] { onEnter(); });
    curServer_->addGameButton("login_enter", kEnterButton, [this] { onEnter(); }, {.needProvit = true})->setScale(0.7);
    // Turns the centre into the row's top left corner: 320 - 390 / 2 = 125 and 792 - 60 / 2 = 762.
    chosenView_ = curServer_->addSprite(kChosenCenter - Point{kRowSize.width, kRowSize.height} / 2);
    showChosen();
}

void LoginSelect::createServerList() {
    serverList_ = addSprite();
    serverList_->addImage("login_box_big", kListCenter, {.isRePivot = true})->setTouchable(false);
    const auto scroll = serverList_->addChild(make<BaseScroll>(kListWindow.size()), kListWindow.origin());
    const auto rows = scroll->addItem(make<Chooser<LoginServerView>>(kRowSize, servers_));
    scroll->changeContainerSize({kListWindow.width, rows->chooserHeight()});
    rows->onClick(this,
                  [rows = rows.get()](const Value& server) { rows->dispatchEvent(SELECT_SERVER, {.server = server}); });
    rows->addEventListener(SELECT_SERVER, this, [this](const ServerPick& pick) { choose(pick.server); });
}

void LoginSelect::choose(const Value& server) {
    // Set before showChosen, which reads it. The choice is written to the local backup only on
    // entering, so merely browsing the list leaves the stored server as it was.
    chosen_ = server;
    showChosen();
    showList(false);
}

void LoginSelect::showChosen() {
    chosenView_->releaseChild();
    if (!chosen_.isObject()) return;
    const auto view = chosenView_->addChild(make<Chooser<LoginServerView>>(kRowSize, std::vector(1, chosen_)));
    view->onClick(this, [this](const Value&) { showList(true); });
}

void LoginSelect::showList(bool show) {
    serverList_->setVisible(show);
    curServer_->setVisible(!show);
}

void LoginSelect::onEnter() {
    if (!chosen_.isObject()) return;
    // The tag is recorded before the role check goes out, because the answer concerns the role on
    // that server.
    LoginRecord::instance().server = chosen_["tag"].toText();
    LocalBackUp::setData(backup::LastServer, chosen_);
    send(VeyraRpcTypes::RR_Type_Check, {},
         [this](const Value& result) { result.truthy() ? doComplete() : askForName(); });
}

void LoginSelect::askForName() {
    // Clears both views before the name screen comes in. Its callback ends in the same doComplete
    // as the check that finds a role.
    releaseChild();
    enterName_ = addChild(make<EnterNameCon>(Callback<>(this, [this] { doComplete(); })));
}

}
