#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "net/LocalBackUp.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/MainGuide.h"
#include "screens/guide/NewbeeDialogue.h"
#include "screens/guide/NewbeeGuide.h"
#include "screens/guide/OptionalGuides.h"
#include "screens/hub/bars/SlidingBar.h"
#include "support/Singleton.h"
#include "tests/journeys/Journey.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/primitives/ChangeFlashing.h"
#include "ui/screen/ActivePanel.h"
#include "ui/screen/ActiveWorld.h"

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
    /// The step stays up while play goes on under it, and under the battle's own steps: looking at it again is the same
    /// showing.
    bool holds = false;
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
                      // The step's picture shows the first presentation grown, not its first frames.
                      if (tries == 0) screenshot(shots_ + "480105");
                      tapAt({320, 480});
                  }
              }}},
            {"480106", {"btn_hero_back"}},
            // A clear step over the whole screen keeps the drill open while its battle, with its lines and casts, plays
            // on under it; the battle's end closes it.
            {"480199", {"", -1, [this] { wait(0.5); }, false, true}},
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

    /// Shared, since a guide that ends lets its box go, and the next guide's may take its place.
    Ref<const NewbeeDialogue> dialogue() const {
        const auto& layer = QMGame::gameStage().dialogueContainer();
        for (int i = layer.numChildren() - 1; i >= 0; --i) {
            if (auto box = std::dynamic_pointer_cast<const NewbeeDialogue>(layer.getChildAt(i))) return box;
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
        // A box that shows before its plate is in has no line yet.
        ASSERT_TRUE(box.ready() || !box.parent()) << "the dialogue's plate never came";
        if (!box.parent()) return;
        const auto line = box.lineText().text();
        const auto lineId = lineIdOf(line);
        ASSERT_FALSE(lineId.empty()) << "a line of no dialogue: " << line;
        const auto& dialogueId = dialogueOfLine_[lineId];
        const int place = std::stoi(lineId) % 10;
        const auto shot = shots_ + dialogueId + (place == 0 ? "" : "_" + std::to_string(place));
        EXPECT_FALSE(has("通用黑影")) << shot << ": the speaker has no face";
        EXPECT_FALSE(box.nameText().text().empty()) << shot;
        EXPECT_FALSE(has("cardReveal")) << shot << ": the speaker stands over what the draw brought";
        heard_.push_back(dialogueId);
        // Bars that leave with the screen the box came over have slid away.
        waitUntil(
            "the bars to rest",
            [&] {
                return std::ranges::none_of(visible(), [](const Sighting& sighting) {
                    return dynamic_cast<const SlidingBar*>(sighting.object) &&
                           QMGame::juggler().containsTweens(sighting.object);
                });
            },
            2);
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
        const auto& optional = singleton<OptionalGuides>().curData();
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
        if (stepId == "480110") {
            // The map comes back bare after a battle: nothing of the way into that battle stands over its sites.
            EXPECT_NE(panel(), PanelRemark::FIGHT_FORM_PANEL) << "showing " << std::ranges::count(pointed_, stepId) + 1;
            if (std::ranges::count(pointed_, stepId) == 1) screenshot(shots_ + stepId + "_again");
        }
        if (guide.curstep()->visible) {
            // The guide's hand points once, its fingertip (the picture's top left corner) on the middle of the hole,
            // bobbing downwards from there. A stage's or a site's own finger goes on bobbing beside it.
            std::vector<Rect> hands;
            for (const auto& sighting : visible()) {
                if (sighting.object->name() == "newBee_finger" && sighting.object->parent() == &guide) {
                    hands.push_back(sighting.area);
                }
            }
            if (stepId == "480111") {
                const auto own = std::ranges::count_if(visible(), [&](const Sighting& sighting) {
                    return sighting.object->name() == "newBee_finger" && sighting.object->parent() != &guide &&
                           sighting.object->alpha() > 0;
                });
                EXPECT_GE(own, 1) << "the stage still to be won keeps its finger under the guide's hand";
            }
            ASSERT_EQ(hands.size(), 1) << stepId;
            const auto middle = hole->center();
            EXPECT_NEAR(hands[0].x, std::trunc(middle.x), 1) << stepId;
            EXPECT_THAT(hands[0].y, ::testing::AllOf(::testing::Ge(std::trunc(middle.y) - 1),
                                                     ::testing::Le(std::trunc(middle.y) + 11)))
                << stepId;
        }
        if (lesson->second.holds && std::ranges::count(pointed_, stepId) > 0) return lesson->second.act();
        const auto times = std::ranges::count(pointed_, stepId);
        if (times > 4 && !lesson->second.control.empty()) giveUpOn("step " + stepId);
        pointed_.push_back(stepId);
        if (times == 0) {
            waitForTheCrossFades();
            screenshot(shots_ + stepId);
        }
        if (lesson->second.act) {
            lesson->second.act();
        } else if (!lesson->second.control.empty()) {
            remember(lesson->second.control);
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
            } else if (const auto box = dialogue()) {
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
        if (panel() == PanelRemark::PVE_RAID_CONTENT_PANEL) {
            experienceBefore_ = sandbox.role().amount(itemId::Experience);
            fought_ = true;
            return tap("战斗");
        }
        // The list shows the newest open stage first, and then those won, which a team that lost fights again.
        if (panel() == PanelRemark::PVE_RAID_PANEL) {
            // Once, past the lessons, a site's list is left by its own way back: the map and its bar take the next
            // tap, not the list as it slides away.
            if (!leftAList_ && fought_ && level() >= 8 && !overlay() && !dialogue()) {
                leftAList_ = true;
                const auto back = inThePanel("btn_hero_back");
                ASSERT_TRUE(back);
                tapAt(*back);
                settle();
                screenshot("newcomer_list_left");
                EXPECT_EQ(panel(), "");
                EXPECT_TRUE(has("btn_pve_story"));
                return;
            }
            if (farming_ > 0) {
                if (const auto won = rowOfTheStageList(1)) return tapAt(*won);
            }
            return tap("row0");
        }
        // A fight that brought no experience was lost: a few stages won at the site before make the team stronger
        // first.
        if (std::exchange(experienceBefore_, -1) == sandbox.role().amount(itemId::Experience)) {
            ++losses_[StaticLibrary::instance().LastFightEventId];
            farming_ = 3;
            lost_ = true;
        } else if (farming_ > 0) {
            --farming_;
        }
        // The furthest site that shows, or the one before it, whose stages are all won; the map scrolls along as the
        // sites open.
        const auto sites = sitesShown();
        if (sites.empty()) return frames(6);
        // The newest scene of the map for new stages; the one before for won stages, when its first site is the
        // newest.
        if (farming_ == 0 && has("fightWorld_right")) return tap("fightWorld_right");
        if (farming_ > 0 && sites.size() == 1 && has("fightWorld_left")) {
            tap("fightWorld_left");
            wait(1);
            return tap(lastSite());
        }
        tap(sites[sites.size() - (farming_ > 0 && sites.size() > 1 ? 2 : 1)]);
    }

    std::vector<std::string> sitesShown() const {
        std::vector<std::string> sites;
        for (int site = 141001; site <= 141009; ++site) {
            if (has("site" + std::to_string(site))) sites.push_back("site" + std::to_string(site));
        }
        return sites;
    }

    std::string lastSite() const {
        const auto sites = sitesShown();
        return sites.empty() ? "site141001" : sites.back();
    }

    /// Where that row of the open stage list lies; the map's markers bear the same names.
    std::optional<Point> rowOfTheStageList(int row) const { return inThePanel("row" + std::to_string(row)); }

    /// Where the open panel's own control of that name lies, whatever the bars around it show under the same name.
    std::optional<Point> inThePanel(std::string_view name) const {
        const auto& world = QMGame::gameStage().curWorld();
        if (!world || !world->currentPanel()) return std::nullopt;
        const DisplayObject* panelObject = world->currentPanel().get();
        for (const auto& sighting : visible()) {
            if (sighting.object->name() != name) continue;
            for (const DisplayObject* up = sighting.object; up; up = up->parent()) {
                if (up == panelObject) return sighting.area.center();
            }
        }
        return std::nullopt;
    }

    /// Raises the summoner's skills with the points that play gave, and seals the story's chapters that the drops
    /// pay for, whose blessings strengthen every hero.
    void growTheTeam() {
        goBackHome();
        tap("roleQuad");
        wait(1.5);
        for (const char* skill : {"skill0", "skill1", "skill2"}) {
            if (!has(skill)) continue;
            tap(skill);
            for (int times = 0; times < 5 && has("shenji") && sandbox.role().amount(itemId::SkillPoints) >= 10;
                 ++times) {
                tap("shenji");
                wait(0.5);
            }
        }
        goBackHome();
        tap("battleBtn");
        tap("MapNavigation_bg_quan");
        wait(3);
        settle();
        openStory();
        for (int pages = 0; pages < 4; ++pages) {
            tapIfShown("commit");
            wait(1);
            if (!has("nextPage")) break;
            tap("nextPage");
        }
        goBackHome();
    }

    /// From the map, once it has opened.
    void openStory() {
        // A level won in a fight away from the map is shown when the map comes in.
        tapIfShown("levelUp");
        tap("btn_pve_story");
        ASSERT_EQ(panel(), PanelRemark::PVE_RAID_STORY_PANEL);
    }

    bool lost_ = false;
    bool leftAList_ = false;
    bool fought_ = false;
    double experienceBefore_ = -1;
    int farming_ = 0;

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

    /// How often the server has counted the action of that mission tag.
    double counted(std::string_view tag) { return sandbox.role().get(section::Mission, "tagValue")[tag].toNumber(); }

    /// The bars count too: after a screen that goes at once, the home screen takes touches while its bars are still
    /// sliding in from the edges.
    bool atHome() const { return panel() == PanelRemark::MAIN_PANEL && has("roleQuad") && settled() && !barsSlide(); }

    /// Whether a bar of the current world is on its way, in sight or not.
    static bool barsSlide() {
        const auto world = QMGame::gameStage().curWorld();
        return world && slidesUnder(*world);
    }

    static bool slidesUnder(const DisplayObject& object) {
        if (dynamic_cast<const SlidingBar*>(&object)) return QMGame::juggler().containsTweens(&object);
        const auto* container = dynamic_cast<const DisplayContainer*>(&object);
        return container &&
               std::ranges::any_of(container->children(), [](const auto& child) { return slidesUnder(*child); });
    }

    /// Back to the home screen by the way back of whatever shows, letting any guide that starts have its way.
    void goBackHome() {
        // A tap on the summoner leaves the summoners' browser and the relics, whose figure never stands still.
        for (int taps = 0;
             taps < 3 && (panel() == PanelRemark::ROLE_CHOOSE_PANEL || panel() == PanelRemark::ROLE_EXCLUSIVE_PANEL);
             ++taps) {
            tapAt({330, 300});
            wait(1.5);
        }
        playUntil(
            "the home screen", [&] { return atHome() && !overlay() && !dialogue(); },
            [&] {
                if (world() == WorldName::Fight) return frames(30);
                for (const char* back :
                     {"resultCover", "queding", "close", "heroBack", "btn_hero_back", "homePageBtn"}) {
                    if (has(back)) return tap(back);
                }
                frames(6);
            },
            120);
    }

    /// Claims every mission that play has completed, on both tabs, as a player does when the badge shows.
    void claimMissions() {
        goBackHome();
        tap("renwu");
        wait(1);
        for (const char* tab : {"tab2_mission", "tab2_achievement"}) {
            tapIfShown(tab);
            for (int claims = 0; claims < 20 && has("missionClaim"); ++claims) {
                tap("missionClaim", 0);
                wait(0.6);
                tapIfShown("levelUp");
            }
        }
        goBackHome();
    }

    /// Captions that take turns with a hint (a hero's name) are shown whole, not in the gap between the two.
    void waitForTheCrossFades() {
        waitUntil(
            "the cross-fades to show a caption",
            [&] {
                return std::ranges::all_of(visible(), [](const Sighting& sighting) {
                    const auto* turns = dynamic_cast<const ChangeFlashing*>(sighting.object);
                    return !turns || turns->alpha() > 0.9;
                });
            },
            3);
    }

    void tapIfShown(std::string_view name, int index = -1) {
        if (has(name)) tap(name, index);
        settle();
    }

    /// Plays a feature's main action from the home screen and tells whether the server counted it under `tag`.
    void use(const std::string& feature, std::string_view tag, const std::function<void()>& act) {
        use(
            feature, [this, tag] { return counted(tag); }, act);
    }

    /// The same, with the server's figure that the action raises.
    void use(const std::string& feature, const std::function<double()>& measure, const std::function<void()>& act) {
        goBackHome();
        if (::testing::Test::HasFatalFailure()) return;
        const double before = measure();
        act();
        settle();
        // The notices that the action floats up have risen and gone: the picture shows the screen they leave.
        waitUntil(
            "the notices to rise away", [] { return TipInfoPopup::instanse().numChildren() == 0; }, 12);
        waitForTheCrossFades();
        screenshot("newcomer_" + feature);
        const bool done = measure() > before;
        EXPECT_TRUE(done) << feature << " stayed at " << before << " at level " << level();
        std::cout << (done ? "used " : "missed ") << feature << " at level " << level() << "\n";
        (done ? used_ : missed_).push_back(feature);
        goBackHome();
    }

    /// Plays on until that level, growing the team after a loss and paying for stamina with what play gave.
    void playTheCampaignTo(int goal) {
        int claimedAt = 0;
        int grownAt = 0;
        playUntil(
            "level " + std::to_string(goal), [&] { return level() >= goal && world() == WorldName::Pve && settled(); },
            [&] {
                if (has("payCloseBtn")) giveUpOn("diamonds for stamina");
                // A lost fight sends the player to make the team stronger, once a level.
                if (std::exchange(lost_, false) && grownAt < level()) {
                    grownAt = level();
                    return growTheTeam();
                }
                if (world() == WorldName::Pve && sandbox.role().amount(itemId::Stamina) < 6 && claimedAt < level()) {
                    claimedAt = level();
                    return claimMissions();
                }
                if (has("queding")) return tap("queding");
                if (has("zhaomu")) return tap("recruitClose");
                fightOn();
            },
            9000);
    }

    /// Taps a control by its name, and remembers it for the tour of the bars: under the world and the panel that
    /// showed it, and under the world alone for the bars that stand over every panel of their world.
    void tap(std::string_view name, int index = -1) {
        remember(name);
        Journey::tap(name, index);
    }

    void remember(std::string_view name) {
        tapped_.insert(world() + "/" + panel() + "/" + std::string(name));
        tapped_.insert(world() + "//" + std::string(name));
    }

    /// The arena, on its hub. It opens on the screen where it was left, whose own way back leads to the hub; the head
    /// bar's, the first of the two, would leave the arena.
    void enterTheArena() {
        tap("battleBtn");
        tap("MapNavigation_arena");
        settle();
        ASSERT_EQ(world(), WorldName::Pvp);
        if (panel() != PanelRemark::PVP_ROLE_CHOOSE_PANEL) {
            const auto back = inThePanel("btn_hero_back");
            ASSERT_TRUE(back) << panel();
            tapAt(*back);
            settle();
        }
        ASSERT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    }

    /// Plays a fight or a replay to its end, a tap at a time, until the world it leads back to shows.
    void watchUntil(std::string_view backIn) {
        waitUntil(
            "the fight", [&] { return world() == WorldName::Fight; }, 20);
        waitUntil(
            "the way back",
            [&] {
                if (world() == WorldName::Fight) tapAt(kDesignCenter);
                return world() == backIn;
            },
            600);
        settle();
    }

    /// Counts a feature that has no server figure of its own as used when `done` holds.
    void note(const std::string& feature, bool done) {
        EXPECT_TRUE(done) << feature << " at level " << level();
        std::cout << (done ? "used " : "missed ") << feature << " at level " << level() << "\n";
        (done ? used_ : missed_).push_back(feature);
    }

    void tourEveryFeature();
    void tourTheLaterFeatures();
    void tourTheArenaAndTheBars();
    void fightInTheArena();

    std::set<std::string> tapped_;
    bool arenaFightSeen_ = false;
    /// Fights lost, by stage.
    std::map<std::string, int> losses_;

    bool recruited_ = false;
    std::vector<std::string> used_;
    std::vector<std::string> missed_;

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
    EXPECT_TRUE(sandbox.role().ownsSummoner(250003)) << "the summoner that the first draw announced";

    // The server has the card lesson on record: a restart goes on with the drill.
    stop();
    login();
    EXPECT_EQ(NewbeeManager::instance().guideId, "470006");
    playUntil("the drill at the mill", [&] { return NewbeeManager::instance().guideId == "470007"; });
    playUntil("the mill for real", [&] { return NewbeeManager::instance().guideId == "470008"; });
    playUntil("a first level-up", [&] { return NewbeeManager::instance().guideId == "470009"; });
    playUntil(
        "a word after a battle", [&] { return NewbeeManager::instance().guideId == "470010"; }, [&] { fightOn(); });
    // The stamina that play gives lasts to the arena without a wait for its slow regain.
    const double runUpFrom = sandbox.now();
    double leastStamina = sandbox.role().amount(itemId::Stamina);
    playUntil(
        "the arena to open", [&] { return level() >= 5; },
        [&] {
            leastStamina = std::min(leastStamina, sandbox.role().amount(itemId::Stamina));
            fightOn();
        },
        3000);
    std::cout << "run-up to level 5: " << sandbox.now() - runUpFrom << " s, stamina at least " << leastStamina
              << ", at the end " << sandbox.role().amount(itemId::Stamina) << "\n";
    EXPECT_GE(leastStamina, 6) << "a stage's cost";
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
    // Each step is shown once for each time that its guide asks for it: a tap that the step did not take shows it
    // again.
    EXPECT_EQ(std::ranges::adjacent_find(pointed_), pointed_.end()) << "a step followed twice in a row";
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

    // Then every feature, paid for with what the chain gave.
    tourEveryFeature();
    tourTheLaterFeatures();
    tourTheArenaAndTheBars();
}

void Newcomer::tourEveryFeature() {
    const auto held = [&] {
        std::string line;
        for (const auto* id : {"60002", "60021", "60022", "60032", "70001", "70002", "70003", "60011", "60012", "67010",
                               "67011", "67012", "67008", "69003", "69010", "69012", "69013", "60101", "69006"}) {
            line += std::string(id) + ":" + std::to_string(int(sandbox.role().amount(id))) + " ";
        }
        return line;
    };
    use("campaign", "fb", [&] {
        // Stamina that runs short is bought with the diamonds that play gave, as the stage offers.
        playUntil(
            "level 7", [&] { return level() >= 7 && world() == WorldName::Pve && settled(); },
            [&] {
                if (has("queding")) return tap("queding");
                // A summoner met on the map joins for the diamonds that play gave.
                if (has("zhaomu")) {
                    screenshot("newcomer_summoner_recruit");
                    recruited_ = sandbox.role().amount(itemId::Diamonds) >= 200;
                    return tap(recruited_ ? "zhaomu" : "recruitClose");
                }
                fightOn();
            },
            3000);
    });
    std::cout << "held after the campaign: " << held() << "\n";
    use("tavern", "kbkq", [&] {
        // A royal card, of the pack that the diamonds of play pay for.
        tap("tavernBtn");
        tap("tavern_buyCard");
        tap("click_buy_card");
        wait(1);
        tap("quad_card1");
        tap("btn_blue_111_45");
        wait(1);
        settle();
        drag(areaOf("superCard").center(), {320, 350}, 1);
        for (int tries = 0; tries < 8 && has("cardReveal"); ++tries) {
            wait(1.5);
            tapAt({320, 480});
        }
    });
    use("hero_levelUp", "yxsj", [&] {
        tap("heroBtn");
        tap("shenji");
        tap(firstNamed("expBook_"));
        tap("heroBack");
    });
    // The book of intelligence that the campaign dropped is for a hero of that kind: the first hero is an agile one,
    // so the box shows once the browser reaches a clever one.
    use(
        "attribute_book", [&] { return -sandbox.role().amount(67012); },
        [&] {
            tap("heroBtn");
            for (int heroes = 0; heroes < 8 && !has("attributeBook"); ++heroes) {
                tap("heroRight");
                wait(0.5);
            }
            screenshot("newcomer_attribute_book_box");
            tap("attributeBook");
            wait(1);
        });
    // The jerkin for the equipment drops at the drowned watch: sweep it there with the tickets and stamina that play
    // gave.
    use(
        "sweep", [&] { return -sandbox.role().amount(itemId::SweepTicket); },
        [&] {
            tap("battleBtn");
            tap("MapNavigation_bg_quan");
            settle();
            screenshot("newcomer_map");
            tap("site141004");
            tapText("The Drowned Watch");
            for (int sweeps = 0; sweeps < 8 && sandbox.role().amount("70002") < 1 && has("pveRaidSweep"); ++sweeps) {
                tap("pveRaidSweep");
                wait(1);
                if (sweeps == 0) screenshot("newcomer_sweep_results");
                tapIfShown("close");
                if (has("levelUp")) tap("levelUp");
            }
        });
    use("hero_evolve", "yxjh", [&] {
        tap("heroBtn");
        tap("jinhua");
        // Each material that is held goes in with a tap; the last one evolves.
        std::vector<std::string> stuffs;
        for (const auto& sighting : visible()) {
            if (sighting.object->name().starts_with("stuff_")) stuffs.push_back(sighting.object->name());
        }
        for (const auto& stuff : stuffs) {
            if (has(stuff)) tap(stuff);
            wait(0.5);
        }
        wait(3);
    });
    use("equipment_strengthen", "zbqh", [&] {
        tap("heroBtn");
        tapIfShown("autoEquip");
        tap("column_armor");
        tap("qianghua");
        // Three times, as the day's mission asks.
        for (int times = 0; times < 3; ++times) tap("qianghua");
    });
    use("summoner_skill", "zhsjnsj", [&] {
        tap("roleQuad");
        wait(1.5);
        tap("skill1");
        tap("shenji");
        wait(1);
    });
    use(
        "mail", [&] { return sandbox.role().amount(itemId::Diamonds); },
        [&] {
            tap("eMailBtn");
            wait(1);
            tapText("Welcome to Veyra");
            wait(0.6);
            tap("receive");
            wait(1);
        });
    use(
        "check_in", [&] { return sandbox.role().amount(itemId::Gold); },
        [&] {
            tap("btn_main_checkIn");
            wait(1);
            tap("checkInButton");
        });
    use(
        "missions", [&] { return sandbox.role().amount(itemId::Gold); },
        [&] {
            tap("renwu");
            wait(1);
            if (!has("missionClaim")) tapIfShown("tab2_achievement");
            tap("missionClaim", 0);
        });
    use("dungeon", "day_tsbz", [&] {
        tap("battleBtn");
        tap("MapNavigation_activity");
        tap("city_college");
        tap("row0");
        if (!has("战斗")) tap("row0");
        tap("战斗");
        tap("btn_form_battle");
        waitFor("resultCover", 300);
        wait(1);
    });
    // A spare tome sells for gold.
    use(
        "bag_sell", [&] { return sandbox.role().amount(itemId::Gold); },
        [&] {
            tap("beibao");
            tap("btn_bag_sell");
            tapIfShown("_bbag_props");
            tap("60011");
            wait(0.3);
            screenshot("newcomer_bag_selling");
            tap("btn_bag_sell");
        });
    // Level 9 gives rune points.
    use("rune_board", "fwxq", [&] {
        tap("fuwen");
        wait(1.5);
        tap("btn_inlay", 0);
        wait(1);
    });
    // Level 7 and 9 give groove stones.
    use(
        "exclusive_groove", [&] { return -sandbox.role().amount(itemId::GrooveStones); },
        [&] {
            tap("roleQuad");
            wait(1.5);
            tap("excBtn");
            wait(1.5);
            tap("gemGrooveLock1");
            tap("queding");
            wait(1);
        });
    const auto gemsHeld = [&] {
        double gems = 0;
        for (int gem = 61001; gem <= 61006; ++gem) gems += sandbox.role().amount(gem);
        return gems;
    };
    // The gem vault of the smithy opens on the day of the journey's clock, a Wednesday.
    use("gem_vault", gemsHeld, [&] {
        tap("battleBtn");
        tap("MapNavigation_activity");
        tap("city_smithy");
        tapText("The Gem Vault");
        tap("row0");
        if (!has("战斗")) tap("row0");
        tap("战斗");
        tap("btn_form_battle");
        waitFor("resultCover", 300);
        wait(1);
    });
    // Each gem that is held goes to the relic's open groove of its kind.
    use(
        "gem_inlay", [&] { return -gemsHeld(); },
        [&] {
            tap("roleQuad");
            wait(1.5);
            tap("excBtn");
            wait(1.5);
            for (int gem = 61001; gem <= 61006; ++gem) {
                const auto name = "gem" + std::to_string(gem);
                if (sandbox.role().amount(gem) > 0 && has(name)) tap(name);
                wait(0.5);
            }
        });
    // The forge's keepers drop the shards of a sword, one at the first stage and three at the second; ten make it.
    const auto forgeFight = [&](std::string_view stage) {
        tap("battleBtn");
        tap("MapNavigation_activity");
        tap("city_smithy");
        tapText("The Forge");
        tapText(stage);
        tap("战斗");
        tap("btn_form_battle");
        waitFor("resultCover", 300);
        wait(1);
    };
    use(
        "forge", [&] { return sandbox.role().amount(60041); },
        [&] {
            forgeFight("Bellows and Anvil");
            for (int fights = 0; fights < 3 && sandbox.role().amount(60041) < 10; ++fights) {
                goBackHome();
                forgeFight("The Master Smith");
            }
        });
    const auto fragmentsHeld = [&] {
        double fragments = sandbox.role().amount(60041);
        for (int fragment = 380001; fragment <= 380030; ++fragment) fragments += sandbox.role().amount(fragment);
        return fragments;
    };
    use(
        "bag_compose", [&] { return -fragmentsHeld(); },
        [&] {
            tap("beibao");
            tap("bbag_debris");
            wait(0.5);
            screenshot("newcomer_bag_fragments");
            if (has("debris_60041")) tap("debris_60041");
            wait(0.5);
            tapIfShown("queding");
            wait(1);
        });
    use(
        "activities", [&] { return sandbox.role().amount(itemId::Gold); },
        [&] {
            tap("btn_main_timeAct");
            settle();
            wait(1);
            tap("awardClaim", 0);
            wait(0.5);
        });
    // Won or lost, a match pays arena coins.
    use(
        "arena", [&] { return sandbox.role().amount(itemId::ArenaCoins); },
        [&] {
            tap("battleBtn");
            tap("MapNavigation_arena");
            settle();
            tapIfShown("arena_click_battle");
            tapIfShown("btn_form_battle");
            waitFor("resultCover", 600);
            wait(1);
        });
    std::string report;
    for (const auto& feature : used_) report += feature + " ";
    report += "/ not reached: ";
    for (const auto& feature : missed_) report += feature + " ";
    std::cout << "features used: " << report << "\n";
}

/// From the arena's hub: one match, won or lost, back to the hub. With no challenge left, more are bought with the
/// diamonds that play gave, as the button offers.
void Newcomer::fightInTheArena() {
    tap("arena_click_battle");
    if (has("queding")) {
        tap("queding");
        tap("arena_click_battle");
    }
    // The arena keeps a formation of its own, which starts with the summoner's hero alone: the first match fills it
    // with the campaign's team.
    if (!arenaFightSeen_) {
        ASSERT_EQ(panel(), PanelRemark::PVP_FIGHT_FORM_PANEL);
        const auto role = sandbox.role();
        const auto summoner = role.get(section::Role, "jjc_us").toText();
        const auto team = role.get(section::Form, "form")[summoner];
        for (const auto& hero : team.items()) {
            const auto id = hero.toText().substr(0, hero.toText().find('_'));
            if (!id.empty() && has("choose_" + id)) tap("choose_" + id);
        }
        // The seats' flashes have played out.
        wait(0.5);
        screenshot("newcomer_arena_formation");
    }
    tap("btn_form_battle");
    if (!std::exchange(arenaFightSeen_, true)) {
        waitUntil(
            "the match", [&] { return world() == WorldName::Fight; }, 30);
        wait(8);
        screenshot("newcomer_arena_fight");
    }
    waitFor("resultCover", 600);
    wait(1);
    screenshot("newcomer_arena_result");
    tap("resultCover");
    settle();
}

void Newcomer::tourTheLaterFeatures() {
    // The story's first chapter is sealed with what the first stages dropped.
    use(
        "story_chapter", [&] { return -sandbox.role().amount(60032); },
        [&] {
            tap("battleBtn");
            tap("MapNavigation_bg_quan");
            wait(3);
            settle();
            openStory();
            ASSERT_EQ(panel(), PanelRemark::PVE_RAID_STORY_PANEL);
            screenshot("newcomer_story");
            tap("commit");
            wait(1);
        });
    // The campaign goes on to the levels that open training (12) and the mines (13). When
    // stamina runs short, the missions that play has completed pay diamonds, which buy more at the stage.
    use(
        "campaign_to_level_13", [&] { return level(); }, [&] { playTheCampaignTo(13); });
    // The lessons of training and the mines showed on the way, where their screens were reached.
    EXPECT_THAT(pointed_, ::testing::IsSupersetOf({"480206", "480208", "480209"}));
    // Training takes a point that play gave, and gold.
    use("hero_training", "yxxl", [&] {
        tap("heroBtn");
        playUntil(
            "the training screen",
            [&] { return panel() == PanelRemark::HERO_UP_TRAIN_PANEL && !overlay() && !dialogue() && settled(); },
            [&] { tapIfShown("xunlian"); }, 120);
        screenshot("newcomer_training_panel");
        tap("train");
        wait(1.2);
        if (has("skillLvUp")) tapAt({320, 480});
    });
    // The level-8 reward gave enchanting stones; the jerkin that was put on has a skill to enchant.
    use(
        "equipment_enchant", [&] { return -sandbox.role().amount(itemId::EnchantStones); },
        [&] {
            tap("heroBtn");
            tap("column_armor");
            tap("fumo");
            ASSERT_EQ(panel(), PanelRemark::EQUIP_ENCHANT_PANEL);
            screenshot("newcomer_enchant_panel");
            for (int attempts = 0; attempts < 3 && sandbox.role().amount(itemId::EnchantStones) > 0; ++attempts) {
                tap("fumo");
                wait(1);
            }
            wait(2.5);
        });
    // Garrick's fragments came with level 6: a common hero takes ten for the next rarity.
    use("hero_illusion", "yxhh", [&] {
        tap("heroBtn");
        for (int heroes = 0; heroes < 12 && StaticLibrary::instance().HeroPanel_Hero &&
                             StaticLibrary::instance().HeroPanel_Hero->debris != "380006";
             ++heroes) {
            tap("heroRight");
            wait(0.5);
        }
        tap("huanhua");
        ASSERT_EQ(panel(), PanelRemark::HERO_ILLUSION_PANEL);
        screenshot("newcomer_illusion_panel");
        tap("illusion");
        wait(2);
    });
    const auto minesSeen = [&] {
        double types = 0;
        const auto mines = sandbox.role().get(section::Private, "mines");
        if (mines.isObject()) {
            for (const auto& [id, mine] : mines.members()) types += mine["type"].toNumber();
        }
        return types;
    };
    // The first free mine is searched and its guards fought.
    use("mines", minesSeen, [&] {
        tap("battleBtn");
        playUntil(
            "the mines",
            [&] { return panel() == PanelRemark::MINING_AREA_PANEL && !overlay() && !dialogue() && settled(); },
            [&] {
                if (has("city_mine")) return tap("city_mine");
                tapIfShown("MapNavigation_activity");
            },
            120);
        screenshot("newcomer_mines");
        // The doors open, and the search finds the guards.
        tapAt(areaOf("mineCell", 0).center());
        wait(3.5);
        settle();
        screenshot("newcomer_mine_searched");
        ASSERT_EQ(panel(), PanelRemark::MINING_TEMP_FORM_PANEL);
        tap("btn_form_battle");
        waitUntil(
            "the mine's fight", [&] { return world() == WorldName::Fight; }, 20);
        screenshot("newcomer_mine_fight");
        waitUntil(
            "the town again",
            [&] {
                if (has("resultCover")) tapAt(areaOf("resultCover").center());
                return world() == WorldName::City;
            },
            600);
        settle();
        tapIfShown("click_to_defense");
    });
    // The town's own shortcuts.
    goBackHome();
    tap("battleBtn");
    tap("MapNavigation_activity");
    tap("btn_pve_bag");
    EXPECT_EQ(panel(), PanelRemark::ROLE_BAG_PANEL);
    goBackHome();
    tap("battleBtn");
    tap("MapNavigation_activity");
    tap("btn_pve_mission");
    EXPECT_EQ(panel(), PanelRemark::MISSION_PANEL);
    const auto coins = [&] { return sandbox.role().amount(69006); };
    // Won or lost, matches pay the arena coins that the store and the medals ask for.
    use("arena_matches", coins, [&] {
        tap("battleBtn");
        tap("MapNavigation_arena");
        settle();
        for (int matches = 0; matches < 12 && coins() < 70; ++matches) fightInTheArena();
    });
    std::cout << "arena coins: " << coins() << "\n";
    use(
        "arena_store", [&] { return -coins(); },
        [&] {
            enterTheArena();
            tap("btn_arena_exchange");
            wait(1);
            screenshot("newcomer_arena_store");
            tapText("Sweep Ticket");
            tapText("Trade");
            wait(0.5);
        });
    use(
        "arena_medal", [&] { return -coins(); },
        [&] {
            enterTheArena();
            tap("btn_arena_honor");
            wait(1);
            tap("honor330001");
            tap("queding");
            wait(2.2);
            screenshot("newcomer_arena_medal");
        });
    // The arena opens again after the medal, on the medals, whose own way back leads to the hub.
    goBackHome();
    enterTheArena();
    // The map's own bar leads to the heroes, the bag and the missions.
    goBackHome();
    walkToMap();
    wait(3);
    settle();
    for (const auto& [button, screen] :
         {std::pair{"btn_pve_hero", PanelRemark::HERO_PANEL}, std::pair{"btn_pve_bag", PanelRemark::ROLE_BAG_PANEL},
          std::pair{"btn_pve_mission", PanelRemark::MISSION_PANEL}}) {
        tap(button);
        EXPECT_EQ(panel(), screen) << button;
        tap("btn_hero_back");
        wait(1);
    }
    // The settings turn the music off, and on again.
    use(
        "settings", [] { return QMGame::gameSound().getBgVoloumeMute() ? 1.0 : 0.0; },
        [&] {
            tap("settingBtn");
            wait(1);
            tap("choose", 1);
            screenshot("newcomer_settings");
        });
    tap("settingBtn");
    wait(1);
    tap("chooseBg", 1);
    EXPECT_FALSE(QMGame::gameSound().getBgVoloumeMute());
    goBackHome();
    std::string report;
    for (const auto& feature : used_) report += feature + " ";
    report += "/ not reached: ";
    for (const auto& feature : missed_) report += feature + " ";
    std::cout << "later features used: " << report << "\n";
}

void Newcomer::tourTheArenaAndTheBars() {
    const auto stamina = [&] { return sandbox.role().amount(itemId::Stamina); };
    // The hired heroes open at level 14.
    use(
        "campaign_to_level_14", [&] { return level(); }, [&] { playTheCampaignTo(14); });
    // The town sells stamina over its own box, as many times a day as the VIP level allows. A box that level-ups have
    // filled past its cap sells none, so the campaign spends it first.
    const auto cap = [] { return double(GameConfig::instance().role.expData.pow); };
    playUntil(
        "stamina below its cap", [&] { return stamina() < cap() && world() == WorldName::Pve && settled(); },
        [&] { fightOn(); }, 3000);
    use("town_stamina", stamina, [&] {
        tap("battleBtn");
        tap("MapNavigation_activity");
        ASSERT_EQ(world(), WorldName::City);
        tap("staminaArea");
        ASSERT_TRUE(has("queding")) << "stamina at " << stamina();
        tap("queding");
        wait(0.3);
        screenshot("newcomer_town_stamina_offer");
        tap("queding");
    });
    std::cout << "stages lost:";
    for (const auto& [stage, times] : losses_) std::cout << " " << stage << " x" << times;
    std::cout << "\n";
    // A newcomer who plays the campaign on, growing the team as it goes, wins the second scene's first hall at once.
    EXPECT_EQ(losses_["150014"], 0) << "Halls of Glass";
    // The achievements of levels 5 and 10 pay VIP points, which raise the day's allowances; nothing was paid for, so
    // every point came from play. The campaign may have claimed them already when it ran short of stamina.
    claimMissions();
    note("vip_by_play", sandbox.role().amount(itemId::VipScore) > 0 && GameConfig::instance().vip.lv > 0);
    std::cout << "VIP level " << GameConfig::instance().vip.lv << "\n";

    // The first scene's elite stages opened as its stages were won. The ring's arrow leads back to it, where the camp
    // lies clear of the map's bar.
    use(
        "elite_stage", [&] { return sandbox.role().amount(itemId::Experience); },
        [&] {
            tap("battleBtn");
            tap("MapNavigation_bg_quan");
            wait(3);
            settle();
            for (int scenes = 0; scenes < 3 && !has("site141003") && has("fightWorld_left"); ++scenes) {
                tap("fightWorld_left");
                wait(1);
                settle();
            }
            ASSERT_TRUE(has("site141003"));
            const auto camp = areaOf("site141003");
            for (const auto* button : {"btn_pve_story", "btn_pve_hero", "btn_pve_bag", "btn_pve_mission"}) {
                EXPECT_TRUE(camp.intersection(areaOf(button)).empty()) << button;
            }
            screenshot("newcomer_elite_site");
            tap("site141003");
            ASSERT_EQ(panel(), PanelRemark::PVE_RAID_PANEL);
            tap("hard");
            wait(0.5);
            screenshot("newcomer_elite_tab");
            ASSERT_TRUE(shows("Elite: Chief Gorrum"));
            tap("row0");
            ASSERT_EQ(panel(), PanelRemark::PVE_RAID_CONTENT_PANEL);
            tap("战斗");
            tap("btn_form_battle");
            waitFor("resultCover", 300);
            wait(1);
        });
    // The stamina box of the map sells too, or says why it can't.
    goBackHome();
    walkToMap();
    wait(3);
    settle();
    tap("staminaBox");
    EXPECT_TRUE(has("queding") || shows("Your stamina is full")) << "stamina at " << stamina();
    tapIfShown("quxiao");
    // The scene ring leads on again.
    if (has("fightWorld_right")) tap("fightWorld_right");

    const auto coins = [&] { return sandbox.role().amount(itemId::ArenaCoins); };
    const auto poolsOwned = [&] {
        const auto pools = sandbox.role().get(section::Arena, "jdsList");
        return pools.isObject() ? static_cast<double>(pools.size()) : 0.0;
    };
    // Matches pay the coins that the first pool of hired heroes costs; its heroes come at the player's level.
    use("arena_hired_heroes", poolsOwned, [&] {
        enterTheArena();
        for (int matches = 0; matches < 12 && coins() < 20; ++matches) fightInTheArena();
        tap("btn_arena_hero");
        ASSERT_EQ(panel(), PanelRemark::PVP_HERO_PANEL);
        wait(1);
        screenshot("newcomer_arena_pools");
        tap("poolActivate");
        wait(0.5);
        screenshot("newcomer_arena_pool_hired");
        tapAt(kDesignCenter);
        settle();
        EXPECT_TRUE(has("pvpViewSelect")) << "the hired pool is the chosen one";
    });
    // The reports tell what went on in the arena; the records replay the player's own matches from the device.
    goBackHome();
    enterTheArena();
    tap("btn_arena_info");
    ASSERT_EQ(panel(), PanelRemark::PVP_MAIN_PANEL);
    wait(1);
    screenshot("newcomer_arena_reports");
    note("arena_reports", shows("arena match"));
    tap("tab1_arena_myinfo");
    wait(0.5);
    screenshot("newcomer_arena_records");
    const bool kept = has("img_chanllenge");
    if (kept) {
        tap("img_chanllenge", 0);
        watchUntil(WorldName::Pvp);
    }
    note("arena_records_replay", kept && panel() == PanelRemark::PVP_MAIN_PANEL);
    // The ranking's card leads to a test against a ranked player, which costs no challenge.
    goBackHome();
    enterTheArena();
    tap("btn_arena_rank");
    ASSERT_EQ(panel(), PanelRemark::PVP_RANKING_PANEL);
    wait(1);
    screenshot("newcomer_arena_ranking");
    tap("rankingGold");
    ASSERT_TRUE(has("tip_bg"));
    wait(0.5);
    screenshot("newcomer_arena_card");
    const double challenges = sandbox.role().amount(itemId::ArenaChallenges);
    tap("btn_blue_88_45");
    ASSERT_EQ(panel(), PanelRemark::PVP_FIGHT_FORM_PANEL);
    tap("btn_form_battle");
    watchUntil(WorldName::Pvp);
    note("arena_ranking_test",
         panel() == PanelRemark::PVP_ROLE_CHOOSE_PANEL && sandbox.role().amount(itemId::ArenaChallenges) == challenges);
    // The head bar leads to the rules, whose close leads back.
    tap("btn1_pvpRanking");
    ASSERT_EQ(panel(), PanelRemark::PVP_RULE_PANEL);
    wait(0.5);
    screenshot("newcomer_arena_rules");
    tap("close");
    note("arena_rules", panel() == PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    // The portal's battlefield is not open in this game, and says so while it is held.
    goBackHome();
    tap("battleBtn");
    remember("MapNavigation_battlefield");
    press(areaOf("MapNavigation_battlefield").center());
    wait(0.3);
    screenshot("newcomer_battlefield_locked");
    EXPECT_TRUE(has("tip_unopen"));
    lift();
    goBackHome();

    // Every control of the home screen's bottom bar, the portal, the campaign map and its bar, the town and the arena's
    // hub and bars, by the world and panel where it shows.
    const std::pair<std::string_view, std::vector<std::string_view>> controls[] = {
        {"BuildWorld/", {"homePageBtn", "heroBtn", "battleBtn", "tavernBtn", "settingBtn"}},
        {"BuildWorld/MAPNAVIGATION_PANEL",
         {"MapNavigation_bg_quan", "MapNavigation_arena", "MapNavigation_activity", "MapNavigation_battlefield"}},
        {"PveWorld/",
         {"btn_hero_back", "staminaBox", "fightWorld_left", "fightWorld_right", "btn_pve_story", "btn_pve_hero",
          "btn_pve_bag", "btn_pve_mission", "site141003"}},
        {"PveWorld/PVE_RAID_PANEL", {"hard"}},
        {"CityWorld/",
         {"btn_hero_back", "staminaArea", "btn_pve_bag", "btn_pve_mission", "city_college", "city_smithy",
          "city_mine"}},
        {"PvpWorld/PVP_ROLE_CHOOSE_PANEL",
         {"arena_click_battle", "btn_arena_info", "btn_arena_hero", "btn_arena_rank", "btn_arena_honor",
          "btn_arena_exchange", "btn_hero_back", "btn1_pvpRanking"}},
    };
    std::string untouched;
    for (const auto& [screen, names] : controls) {
        for (const auto name : names) {
            if (!tapped_.contains(std::string(screen) + "/" + std::string(name))) {
                untouched += std::string(screen) + "/" + std::string(name) + " ";
            }
        }
    }
    EXPECT_EQ(untouched, "");
    std::string report;
    for (const auto& feature : used_) report += feature + " ";
    report += "/ not reached: ";
    for (const auto& feature : missed_) report += feature + " ";
    std::cout << "arena and bars: " << report << "\n";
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
              [&] { return recorded() == lessons && !singleton<OptionalGuides>().curData() && settled(); });
    EXPECT_THAT(pointed_,
                ::testing::IsSupersetOf({"480202", "480203", "480204", "480205", "480206", "480208", "480209"}));
}

}
}
