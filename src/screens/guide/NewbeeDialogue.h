#pragma once

#include <deque>
#include <optional>

#include "display/AssetStore.h"
#include "screens/guide/GuideData.h"
#include "support/Callback.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// Announced by both dialogue screens once the last line has been passed.
inline constexpr EventType<> COMPLETE_DIALOGUE{"COMPLETE_DIALOGUE"};

/// A character speaks one line at a time, with portrait and name; a tap anywhere shows the next line. It lies in the
/// stage's dialogue layer and catches every touch while shown. It holds the atlas of its plate and speakers from when
/// it is made, or from its first dialogue, until it lets go or goes: a dialogue started before that is in begins once
/// it is.
class NewbeeDialogue : public QMSprite {
public:
    static constexpr std::string_view kAtlas = "dialogueImg";
    static constexpr std::string_view kSystemSpeaker = "系统消息";

    /// When the plate's atlas is asked for: as the box is made, or only once a dialogue starts.
    enum class Plate { AtOnce, OnDemand };
    explicit NewbeeDialogue(Plate plate = Plate::AtOnce) : plateAtOnce_(plate == Plate::AtOnce) {}

    /// Plays the lines of a dialogue row, in place of any that are still to come.
    void startDialogue(std::string_view dialogueId);
    /// Whether the plate is built, its atlas in. Until then the texts are there, and empty.
    bool ready() const { return built_; }
    /// Called once, when the dialogue that is on show or the next one ends.
    void whenComplete(Callback<> then);
    /// Hides, then tells the listeners that were there before, and forgets them.
    void completeDialogue();
    void show();
    void hide();
    /// Hides, and gives back the plate and its atlas until the next dialogue starts.
    void letGo();

    const std::deque<std::string>& talkList() const { return talkList_; }
    const QMQuadText& nameText() const { return *name_; }
    const QMQuadText& lineText() const { return *line_; }

protected:
    void init() override;

private:
    void loadPlate();
    void build();
    void nextLine();
    void showHeroImg(const std::string& source, TalkData::Position position);
    /// Without a speaker, the line is the system's.
    void showDialogue(const std::string& str, std::string_view heroName = kSystemSpeaker);

    Ref<QMSprite> portrait_;
    /// Beneath the texts, and empty until the atlas is in.
    Ref<QMSprite> plate_;
    Ref<QMImage> textBox_;
    Ref<QMQuadText> name_;
    Ref<QMQuadText> line_;
    std::deque<std::string> talkList_;
    std::vector<Callback<>> pending_;
    std::vector<AtlasHold> atlas_;
    /// The dialogue asked for before the atlas was in.
    std::optional<std::string> waiting_;
    bool built_ = false;
    bool plateAtOnce_;
    /// Whether the plate is wanted: a load that ends after the box let go of it builds nothing.
    bool plateWanted_ = false;
};

/// Plot text typed out on a black screen, one character at a time, with a tap to go on after each line.
class SpecialDialogue : public QMSprite {
public:
    static constexpr double speed = 0.05;  ///< Seconds for each character.

    /// Plays the lines that a plot guide lists.
    void play(const GuideData& data);
    void show();
    void hide();

    bool isPlay() const { return isPlay_; }
    /// The lines still to come, and how many characters of the one on show are typed.
    const std::deque<std::string>& list() const { return list_; }
    std::size_t textLen() const { return textLen_; }
    const QMQuadText& lineText() const { return *line_; }
    bool promptShown() const;

protected:
    void init() override;

private:
    void next();
    void playDialogue(const std::string& str);

    Ref<QMQuadText> line_;
    Ref<QMQuadText> prompt_;
    std::deque<std::string> list_;
    std::size_t textLen_ = 0;
    bool isPlay_ = false;
    JobHandle typing_;
};

/// The name of the summoner of the player's camp, which a line's "player" stands for.
std::string campSummonerName();

}
