#include <map>
#include <stdexcept>

#include "model/GameConfig.h"
#include "net/LocalBackUp.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/MainGuide.h"
#include "screens/guide/NewbeeDialogue.h"
#include "screens/guide/NewbeeGuide.h"
#include "screens/guide/OptionalGuides.h"
#include "support/Singleton.h"
#include "tests/journeys/Journey.h"
#include "ui/Controls.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

/// What the player does for an overlay step: tap the control of that name through the hole, or something of its own.
struct Lesson {
    std::string_view control;
    int index = -1;
    std::function<void()> act;
    /// The control pulses, so only its centre is checked.
    bool pulses = false;
};

/// A new role plays the sample tutorial by taps, as a player who does what the guide says.
class Newcomer : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        meetTheTutorial();
        teach();
        sandbox.access([&](Game& game, Release&) {
            for (const Value& row : game.content().rows("dialogue")) {
                for (const Value& line : row["dialogues"].items()) dialogueOfLine_[line.toText()] = row["id"].toText();
            }
        });
    }

    /// What the guide's steps ask for, by step.
    void teach() {
        lessons_ = {
            {"480101",
             {"", -1,
              [this] {
                  tapAt({165, 290});
                  wait(1);
                  tap("wardens_ensure");
              }}},
            {"480102", {"tavernBtn"}},
            {"480103", {"tavern_buyCard"}},
            {"480104",
             {"", -1,
              [this] {
                  drag(areaOf("normalCard").center(), {320, 350}, 1);
              }}},
            {"480105",
             {"", -1,
              [this] {
                  // The reveal, then the summoner that the hero brings, then the hero, each take a tap once grown.
                  for (int tries = 0; tries < 8 && has("cardReveal"); ++tries) {
                      wait(1.5);
                      tapAt({320, 480});
                  }
              }}},
            {"480106", {"btn_hero_back"}},
            {"480199", {"", -1, [this] { wait(0.5); }}},
            {"480107", {"battleBtn"}},
            {"480108", {"MapNavigation_bg_quan", -1, nullptr, true}},
            {"480110", {"site141001"}},
            {"480111", {"row0"}},
            {"480112", {"战斗"}},
            {"480113", {"btn_form_battle"}},
            {"480114", {"skill0"}},
            {"480124", {"heroBtn"}},
            {"480117", {"shenji"}},
            {"480118",
             {"", -1,
              [this] {
                  const auto book = areaOf(firstNamed("expBook_")).center();
                  EXPECT_TRUE(overlay()->curstep()->hole()->contains(book));
                  tapAt(book);
              }}},
            {"480120", {"renwu"}},
            {"480125", {"tab2_achievement"}},
            {"480121", {"missionClaim", 0}},
            {"480202", {"jinhua"}},
            {"480203", {"roleQuad"}},
            {"480204", {"excBtn"}},
            {"480206", {"xunlian"}},
            {"480205", {"fuwen"}},
            {"480208", {"MapNavigation_activity", -1, nullptr, true}},
            {"480209", {"city_mine", -1, nullptr, true}},
            {"480122", {"arena_click_battle"}},
            {"480123", {"btn_form_battle"}},
        };
    }

    MainGuide& chain() { return singleton<MainGuide>(); }

    /// The overlay that shows, of the chain, the optional guides or a battle.
    const NewbeeGuide* overlay() const {
        const auto& layer = QMGame::gameStage().newbeeContainer();
        for (int i = layer.numChildren() - 1; i >= 0; --i) {
            const auto* guide = dynamic_cast<const NewbeeGuide*>(layer.getChildAt(i).get());
            if (guide && guide->curstep() && guide->curstep()->hole()) return guide;
        }
        return nullptr;
    }

    const NewbeeDialogue* dialogue() const {
        const auto& layer = QMGame::gameStage().dialogueContainer();
        for (int i = layer.numChildren() - 1; i >= 0; --i) {
            if (const auto* box = dynamic_cast<const NewbeeDialogue*>(layer.getChildAt(i).get())) return box;
        }
        return nullptr;
    }

    std::string lineIdOf(const std::string& text) {
        std::string id;
        sandbox.access([&](Game& game, Release&) {
            for (const Value& row : game.content().rows("dialogueInfo")) {
                if (row["info"].toText() == text) id = row["id"].toText();
            }
        });
        return id;
    }

    /// Reads the line that shows, saves the screen under the dialogue's id (and the line's place after the first),
    /// and taps on.
    void listen(const NewbeeDialogue& box) {
        settle();
        const auto line = box.lineText().text();
        const auto lineId = lineIdOf(line);
        ASSERT_FALSE(lineId.empty()) << "a line of no dialogue: " << line;
        const auto& dialogueId = dialogueOfLine_[lineId];
        const int place = std::stoi(lineId) % 10;
        const auto shot = shots_ + dialogueId + (place == 0 ? "" : "_" + std::to_string(place));
        EXPECT_FALSE(has("通用黑影")) << shot << ": the speaker has no face";
        EXPECT_FALSE(box.nameText().text().empty()) << shot;
        heard_.push_back(dialogueId);
        screenshot(shot);
        tapAt({320, 400});
        waitUntil(
            "the next line", [&] { return !box.parent() || box.lineText().text() != line; }, 5);
    }

    void read() {
        auto& plot = *chain().plotDialogue();
        waitUntil(
            "the line to be typed", [&] { return plot.promptShown(); }, 30);
        const auto lineId = lineIdOf(plot.lineText().text());
        ASSERT_FALSE(lineId.empty()) << plot.lineText().text();
        heard_.push_back(lineId);
        screenshot(shots_ + lineId);
        tapAt({320, 480});
        waitUntil(
            "the next line", [&] { return !plot.parent() || !plot.promptShown(); }, 5);
    }

    /// Checks that the hole lies on its control, saves the screen and does the lesson.
    void follow(const NewbeeGuide& guide) {
        // Bars and panels slide into place first.
        wait(0.6);
        const auto stepId = guide.curstep()->id;
        const auto lesson = lessons_.find(stepId);
        const auto& optional = singleton<OptionalGuides>().current();
        ASSERT_NE(lesson, lessons_.end())
            << "no lesson for step " << stepId << " of "
            << (optional ? optional->id : NewbeeManager::instance().guideId) << " at level " << level();
        const auto hole = guide.curstep()->hole();
        ASSERT_TRUE(hole) << stepId;
        if (lesson->second.pulses) {
            EXPECT_TRUE(hole->contains(areaOf(lesson->second.control).center())) << stepId;
        } else if (!lesson->second.control.empty()) {
            const auto area = areaOf(lesson->second.control, lesson->second.index);
            EXPECT_NEAR(hole->x, area.x, 3) << stepId << " " << lesson->second.control;
            EXPECT_NEAR(hole->y, area.y, 3) << stepId << " " << lesson->second.control;
            EXPECT_NEAR(hole->width, area.width, 6) << stepId << " " << lesson->second.control;
            EXPECT_NEAR(hole->height, area.height, 6) << stepId << " " << lesson->second.control;
        }
        const auto times = std::ranges::count(pointed_, stepId);
        if (times > 4 && !lesson->second.control.empty()) giveUpOn("step " + stepId);
        pointed_.push_back(stepId);
        if (times == 0) screenshot(shots_ + stepId);
        if (lesson->second.act) {
            lesson->second.act();
        } else if (!lesson->second.control.empty()) {
            tapAt(areaOf(lesson->second.control, lesson->second.index).center());
        } else {
            tapAt(hole->center());
        }
        frames(2);
    }

    /// Does what the guides ask until `done` holds, with `meanwhile` for the moments when no guide asks anything.
    void playUntil(std::string_view what, const std::function<bool()>& done,
                   const std::function<void()>& meanwhile = nullptr, double mostSeconds = 600) {
        const double until = sandbox.now() + mostSeconds;
        while (!done()) {
            if (sandbox.now() > until) {
                screenshot("newcomer_stuck");
                std::string seen;
                for (const auto& id : heard_) seen += id + " ";
                seen += "/ ";
                for (const auto& id : pointed_) seen += id + " ";
                FAIL() << "waited in vain for " << what << " in guide " << NewbeeManager::instance().guideId << ", "
                       << world() << " " << panel() << "; done: " << seen;
            }
            if (chain().plotDialogue() && chain().plotDialogue()->parent()) {
                read();
            } else if (const auto* box = dialogue()) {
                listen(*box);
            } else if (const auto* guide = overlay(); guide && settled()) {
                follow(*guide);
            } else if (settled() && panel() == PanelRemark::FIGHT_RESULTS_PANEL && has("resultCover")) {
                tap("resultCover");
            } else if (settled() && has("levelUp")) {
                tap("levelUp");
            } else if (settled() && meanwhile) {
                meanwhile();
            } else {
                frames(6);
            }
            if (::testing::Test::HasFatalFailure()) return screenshot("newcomer_stuck");
        }
    }

    /// Plays the furthest stage that is open, by taps from wherever the player is.
    void fightOn() {
        if (world() == WorldName::Fight) return frames(30);
        if (world() != WorldName::Pve) {
            if (!has("MapNavigation_bg_quan") && !has("battleBtn")) return tap("btn_hero_back");
            if (!has("MapNavigation_bg_quan")) tap("battleBtn");
            tap("MapNavigation_bg_quan");
            return;
        }
        if (panel() == PanelRemark::FIGHT_FORM_PANEL) return tap("btn_form_battle");
        if (panel() == PanelRemark::PVE_RAID_CONTENT_PANEL) return tap("战斗");
        if (panel() == PanelRemark::PVE_RAID_PANEL) {
            int last = 0;
            while (has("row" + std::to_string(last + 1))) ++last;
            return tap("row" + std::to_string(last));
        }
        int site = 141001;
        while (has("site" + std::to_string(site + 1))) ++site;
        tap("site" + std::to_string(site));
    }

    std::string firstNamed(std::string_view prefix) const {
        for (const auto& sighting : visible()) {
            if (sighting.object->name().starts_with(prefix)) return sighting.object->name();
        }
        return std::string(prefix);
    }

    int level() const { return GameConfig::instance().role.expData.lv; }

    [[noreturn]] void giveUpOn(const std::string& what) {
        screenshot("newcomer_stuck");
        throw std::runtime_error("the guide keeps asking for " + what + " in " + world() + " " + panel());
    }

    /// Screenshots are named with this and the step's id.
    std::string shots_ = "guide_";
    std::map<std::string, Lesson> lessons_;
    std::map<std::string, std::string> dialogueOfLine_;
    std::vector<std::string> heard_;
    std::vector<std::string> pointed_;
};

TEST_F(Newcomer, FirstHour) {
    login();
    playUntil("the home screen after the demo battle", [&] { return NewbeeManager::instance().guideId == "470005"; });
    playUntil("the first hero", [&] { return NewbeeManager::instance().guideId == "470006"; });
    EXPECT_FALSE(sandbox.role().heroOf(40003).empty()) << "the hero of the first draw";

    // The server has the card lesson on record: a restart goes on with the drill.
    stop();
    login();
    EXPECT_EQ(NewbeeManager::instance().guideId, "470006");
    playUntil("the drill at the mill", [&] { return NewbeeManager::instance().guideId == "470007"; });
    playUntil("the mill for real", [&] { return NewbeeManager::instance().guideId == "470008"; });
    playUntil("a first level-up", [&] { return NewbeeManager::instance().guideId == "470009"; });
    playUntil(
        "a word after a battle", [&] { return NewbeeManager::instance().guideId == "470010"; }, [&] { fightOn(); });
    playUntil(
        "the arena to open", [&] { return level() >= 5; }, [&] { fightOn(); }, 3000);
    playUntil(
        "the arena", [&] { return world() == WorldName::Pvp; },
        [&] {
            if (world() == WorldName::Fight) return frames(30);
            if (has("MapNavigation_arena")) return tap("MapNavigation_arena");
            if (has("battleBtn")) return tap("battleBtn");
            tap("btn_hero_back");
        });
    playUntil("the end of the chain", [&] { return !NewbeeManager::instance().isNewbee; });
    EXPECT_THAT(pointed_, ::testing::IsSupersetOf({"480101", "480104", "480114", "480118", "480121", "480123"}));
    EXPECT_THAT(heard_, ::testing::IsSupersetOf({"360001", "370102", "370103", "370104", "370105", "370116"}));

    // A finished chain never shows again.
    stop();
    login();
    settle();
    EXPECT_FALSE(NewbeeManager::instance().isNewbee);
    EXPECT_TRUE(LocalBackUp::getData(backup::GuideComplete).truthy());
    wait(3);
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(dialogue());
}

TEST_F(Newcomer, HolesHoldTheirControlsOnAWindowOfAnotherShape) {
    shots_ = "wide_guide_";
    start({1280, 900});
    login();
    playUntil("the drill at the mill", [&] { return NewbeeManager::instance().guideId == "470007"; });
    EXPECT_THAT(pointed_, ::testing::IsSupersetOf({"480102", "480103", "480106", "480110", "480113", "480114"}));
}

TEST_F(Newcomer, EachOptionalLessonPointsAtItsControlWhenItsLevelOrStageIsReached) {
    createRole();
    setLevel(13);
    clearStagesUpTo(150003);
    sandbox.editRole([](Role& role) { role.edit(section::Guide, "step") = "470010"; });
    std::size_t lessons = 0;
    sandbox.access([&](Game& game, Release&) { lessons = game.content().rows("newbeeWeak").size(); });
    const auto recorded = [&] {
        const auto records = sandbox.role().get(section::Guide, "weakStepList");
        return records.isObject() ? records.size() : 0;
    };
    login();
    playUntil("every optional lesson",
              [&] { return recorded() == lessons && !singleton<OptionalGuides>().current() && settled(); });
    EXPECT_THAT(pointed_,
                ::testing::IsSupersetOf({"480202", "480203", "480204", "480205", "480206", "480208", "480209"}));
}

}
}
