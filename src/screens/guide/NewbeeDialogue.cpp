#include "screens/guide/NewbeeDialogue.h"

#include "config/GameData.h"
#include "config/SysOption.h"
#include "model/GameConfig.h"
#include "model/role/SummonerModel.h"
#include "support/Text.h"
#include "ui/Controls.h"
#include "ui/assets/PngLoader.h"

namespace veyra {
namespace {

constexpr std::string_view kPlayer = "player";
constexpr std::string_view kUnknownSpeaker = "通用黑影";
constexpr double kPortraitScale = 1.5;
constexpr double kPortraitFoot = 800;
constexpr Rect kNameBox{30, 755, 150, 40};
constexpr double kRightNameX = 460;
constexpr Rect kDialogueLineBox{40, 810, 550, 300};
constexpr Rect kPlotLineBox{40, 300, 550, 300};
constexpr Rect kPromptBox{40, 900, 550, 300};
constexpr TextStyle kNameStyle{.size = 30, .color = 0xFFE2A8};
constexpr TextStyle kLineStyle{.size = 25, .hAlign = HAlign::Left, .vAlign = VAlign::Top, .autoSize = false};
constexpr TextStyle kPromptStyle{.size = 40, .vAlign = VAlign::Top, .autoSize = false};

std::string orPlayer(const std::string& value) {
    return value == kPlayer ? campSummonerName() : value;
}

}

std::string campSummonerName() {
    const auto& summonerId = SysOption::sys("campInfo", GameConfig::instance().role.camp, "summoner");
    return summonerId.isNull() ? std::string() : SummonerModel(summonerId.toText()).name;
}

void NewbeeDialogue::init() {
    addQuad(kDesignArea, 0x000000, 0);
    onTap(refOf(this), [this] {
        if (ready()) nextLine();
    });
    // The texts need no picture of the atlas, so they are there from the start, and only the plate waits for it.
    portrait_ = addSprite();
    plate_ = addSprite();
    name_ = addText("", kNameBox, kNameStyle);
    line_ = addText("", kDialogueLineBox, kLineStyle);
    if (plateAtOnce_) loadPlate();
}

void NewbeeDialogue::loadPlate() {
    if (plateWanted_) return;
    plateWanted_ = true;
    // The atlas may be in already, and then the plate is built, and a waiting dialogue begun, within this call.
    atlas_ = PngLoader::holdAndLoad({std::string(kAtlas)}, AtlasKind::Png, this, [this] { build(); });
}

void NewbeeDialogue::letGo() {
    hide();
    plateWanted_ = false;
    built_ = false;
    textBox_ = nullptr;
    plate_->removeChildren(0, -1, true);
    portrait_->removeChildren(0, -1, true);
    name_->setText("");
    line_->setText("");
    talkList_.clear();
    atlas_.clear();
}

void NewbeeDialogue::build() {
    if (built_ || !plateWanted_) return;
    textBox_ = plate_->addImage("dialogue_bottom", {320, 850}, {.isRePivot = true});
    plate_->addImage("dialogue_click", {540, 920}, {.isRePivot = true});
    built_ = true;
    if (auto dialogueId = std::exchange(waiting_, std::nullopt)) startDialogue(*dialogueId);
}

void NewbeeDialogue::startDialogue(std::string_view dialogueId) {
    if (!ready()) {
        // Shown meanwhile, so that the screen beneath waits for the dialogue as it would for one on show.
        waiting_ = std::string(dialogueId);
        talkList_.clear();
        show();
        return loadPlate();
    }
    talkList_.clear();
    for (const auto& id : GameData::getItemConfig(Value(std::string(dialogueId)))["dialogues"].items()) {
        talkList_.push_back(id.toText());
    }
    if (talkList_.empty()) {
        // A dialogue without lines is over at once for those listening already, and then keeps the last line up:
        // whoever started it hears of its end at the next tap.
        dispatchEventWith(COMPLETE_DIALOGUE);
        show();
        return;
    }
    // The first line is drawn before the box comes up.
    nextLine();
    show();
}

void NewbeeDialogue::whenComplete(Callback<> then) {
    pending_.push_back(std::move(then));
}

void NewbeeDialogue::nextLine() {
    if (talkList_.empty()) return completeDialogue();
    const TalkData line(talkList_.front());
    talkList_.pop_front();
    showHeroImg(line.source, line.position);
    showDialogue(line.info, orPlayer(line.name));
    if (!line.se.empty()) QMGame::gameSound().playSE(line.se);
}

void NewbeeDialogue::showHeroImg(const std::string& source, TalkData::Position position) {
    portrait_->removeChildren(0, -1, true);
    const auto portrait = portrait_->addImage(orPlayer(source), {}, {.defaultImg = kUnknownSpeaker});
    portrait->setPivot({portrait->width() / 2, portrait->height()});
    portrait->setScale(kPortraitScale);
    portrait->setY(kPortraitFoot);
    switch (position) {
        case TalkData::Position::Left:
            portrait->setX(160);
            portrait->setScaleX(-kPortraitScale);
            textBox_->setScaleX(-1);
            name_->setX(kNameBox.x);
            break;
        case TalkData::Position::Centre:
            // The plate and the name stay as they were.
            portrait->setX(320);
            break;
        case TalkData::Position::Right:
            portrait->setX(480);
            textBox_->setScaleX(1);
            name_->setX(kRightNameX);
            break;
    }
}

void NewbeeDialogue::showDialogue(const std::string& str, std::string_view heroName) {
    name_->setText(std::string(heroName));
    line_->setText(str);
}

void NewbeeDialogue::completeDialogue() {
    hide();
    // Each is told once. One may start the next dialogue at once, and what it asks for then stays.
    auto pending = std::exchange(pending_, {});
    for (auto& then : pending) then();
    dispatchEventWith(COMPLETE_DIALOGUE);
}

void NewbeeDialogue::show() {
    QMGame::gameStage().dialogueContainer().addChild(refOf(this));
}

void NewbeeDialogue::hide() {
    waiting_.reset();
    QMGame::gameStage().dialogueContainer().removeChild(this);
}

void SpecialDialogue::init() {
    addQuad(kDesignArea, 0x000000, 1);
    line_ = addText("", kPlotLineBox, kLineStyle);
    prompt_ = addLabel("点击继续", kPromptBox, kPromptStyle);
    prompt_->setVisible(false);
    onTap(refOf(this), [this] {
        if (!isPlay_) next();
    });
}

void SpecialDialogue::play(const GuideData& data) {
    list_.assign(data.stepID.begin(), data.stepID.end());
    show();
    next();
}

void SpecialDialogue::next() {
    if (list_.empty()) {
        dispatchEventWith(COMPLETE_DIALOGUE);
        return hide();
    }
    const TalkData line(list_.front());
    list_.pop_front();
    playDialogue(line.info);
}

void SpecialDialogue::playDialogue(const std::string& str) {
    const auto characters = decodeUtf8(str);
    textLen_ = 0;
    line_->setText("");
    prompt_->setVisible(false);
    if (characters.empty()) {
        // Nothing to type: the tap to go on comes at once.
        prompt_->setVisible(true);
        return;
    }
    isPlay_ = true;
    typing_ = repeatCall(speed, static_cast<int>(characters.size()), [this, characters] {
        ++textLen_;
        line_->setText(encodeUtf8(std::u32string_view(characters).substr(0, textLen_)));
        if (textLen_ < characters.size()) return;
        typing_.cancel();
        isPlay_ = false;
        prompt_->setVisible(true);
    });
}

bool SpecialDialogue::promptShown() const {
    return prompt_->visible();
}

void SpecialDialogue::show() {
    QMGame::gameStage().dialogueContainer().addChild(refOf(this));
}

void SpecialDialogue::hide() {
    QMGame::gameStage().dialogueContainer().removeChild(this);
}

}
