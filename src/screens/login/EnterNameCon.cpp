#include "screens/login/EnterNameCon.h"

#include <fmt/core.h>

#include "model/RandomName.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/login/WordForbid.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "ui/Controls.h"
#include "ui/NativeText.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kSigilCenter{320, 330};
constexpr double kSecondsPerTurn = 10;
constexpr Point kBoxCenter{300, 617};
constexpr Point kRandomButton{500, 617};
constexpr Point kConfirmButton{320, 840};
// The field lies in the middle of its box's frame, and the whole frame takes its taps, rim and all.
constexpr NativeText::Options kInput{
    .position = {180, 600}, .width = 240, .fontSize = 25, .maxChars = 7, .frame = {140, 585, 320, 64}};
constexpr Rect kCount{140, 653, 316, 26};
constexpr std::uint32_t kRoomLeft = 0xC9B8E8;
constexpr std::uint32_t kFull = 0xFFD060;

}

std::string EnterNameCon::randomHandler() {
    return veyra::randomHandler();
}

const Value& EnterNameCon::firstName() {
    return randomNameList("firstName");
}

const Value& EnterNameCon::secondName() {
    return randomNameList("secondName");
}

const Value& EnterNameCon::thirdName() {
    return randomNameList("thirdName");
}

void EnterNameCon::init() {
    const auto sigil = addImage("enterName_Rotation", kSigilCenter, {.isRePivot = true});
    tween(sigil, kSecondsPerTurn).to(prop::rotation, 2 * kPi).repeatCount(0);
    addImage("enterName_bg")->setTouchable(false);
    const auto ground = addImage("enterName_bottom");
    ground->setPosition({(kDesignSize.width - ground->width()) / 2, kDesignSize.height - ground->height()});
    addImage("enterName_box", kBoxCenter, {.isRePivot = true});

    addGameButton("border_127_60", kConfirmButton, [this] { ensureHandler(); },
                  {.caption = "ensure", .needProvit = true});
    addGameButton("random", kRandomButton, [this] { input_->setText(randomHandler()); }, {.needProvit = true});

    count_ = addText("", kCount, {.size = 20, .hAlign = HAlign::Right, .stroke = true});
    count_->setName("nameLength");
    input_ = make<NativeText>(kInput);
    input_->setRestrict("^ ");
    // The field refuses an eighth character without a word, so the count says where the end is.
    input_->edited.connect(this, &EnterNameCon::countCharacters);
    input_->setText(randomHandler());
    addEventListener(kRemovedFromStage, this, &EnterNameCon::release);
}

void EnterNameCon::countCharacters() {
    const auto length = decodeUtf8(input_->text()).size();
    count_->setText(fmt::format("{}/{}", length, kInput.maxChars));
    count_->setColor(length >= kInput.maxChars ? kFull : kRoomLeft);
}

void EnterNameCon::ensureHandler() {
    const auto name = input_->text();
    if (name.empty()) return;
    if (!WordForbid::RegExpForbid(name)) return TipInfoPopup::addTip(Language::getTextFromId(errorId::NameForbidden));
    send(VeyraRpcTypes::RR_Type_Create, {{"name", name}}, [this](const Value& result) {
        if (result.truthy()) return created();
        // The role may have been made by an earlier try whose reply was lost; then every new try is refused.
        send(VeyraRpcTypes::RR_Type_Check, {}, [this](const Value& role) {
            if (role.truthy()) created();
        });
    });
}

void EnterNameCon::created() {
    // A queued second try may be answered as well.
    if (!input_) return;
    release();
    onCreated_();
}

void EnterNameCon::onRelease() {
    input_.reset();
    QMSprite::onRelease();
}

}
