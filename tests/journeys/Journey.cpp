/*
 * Supplies the steps and readings that the journey tests share. SetUp puts the guide tables aside,
 * which meetTheTutorial() can bring back, and the walks build on each other from login() to the
 * home world and on to the map. clearStagesUpTo() and setLevel() edit the role through the sandbox
 * instead of playing. The readings at the end go through visible() or a screenshot, so they tell
 * what is shown at that moment.
 */
#include "tests/journeys/Journey.h"

#include <algorithm>

#include "display/DisplayContainer.h"
#include "display/Stage.h"
#include "platform/Bitmap.h"
#include "platform/FrameLoop.h"
#include "sandbox/server/FightData.h"
#include "ui/core/QMGame.h"
#include "ui/list/BaseChooser.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {

using namespace sandbox;

void Journey::SetUp() {
    // The tables are copied before the stubs replace them. In the other order meetTheTutorial()
    // would put the stubs back.
    sandbox.access([&](Game& game, Release&) {
        chain_ = game.content().table("newbee");
        optionalGuides_ = game.content().table("newbeeWeak");
    });
    sandbox.setTable("newbee", Value::array({{{"id", 470000}}}));
    sandbox.setTable("newbeeWeak", Value::array());
}

void Journey::meetTheTutorial() {
    sandbox.setTable("newbee", chain_);
    sandbox.setTable("newbeeWeak", optionalGuides_);
}

void Journey::createRole() {
    rememberSession(sandbox.createRole());
}

namespace {

const BaseView* firstCellIn(const DisplayObject& object, std::string_view name) {
    if (const auto* chooser = dynamic_cast<const BaseChooser*>(&object)) {
        for (const auto& view : chooser->views()) {
            // A chooser's own name stands for its first cell, while a cell's name stands for that
            // cell. A chooser without cells falls through to the search of its children.
            if (chooser->name() == name || view->name() == name) return view.get();
        }
    }
    const auto* container = dynamic_cast<const DisplayContainer*>(&object);
    if (!container) return nullptr;
    for (const auto& child : container->children()) {
        if (const auto* cell = firstCellIn(*child, name)) return cell;
    }
    return nullptr;
}

}

const BaseView* Journey::firstCellOf(std::string_view name) {
    return firstCellIn(QMGame::stage(), name);
}

bool Journey::looksUnavailable(std::string_view name) const {
    double faintest = 1;
    bool seen = false;
    for (const auto& [object, area] : visible()) {
        if (object->name() != name) continue;
        seen = true;
        double alpha = 1;
        // Fading is inherited, so the alphas of the part and its parents are multiplied: 0.6 in a
        // parent of 0.7 gives 0.42, which counts as unavailable. The faintest object of that name
        // decides.
        for (const DisplayObject* part = object; part; part = part->parent()) alpha *= part->alpha();
        faintest = std::min(faintest, alpha);
    }
    EXPECT_TRUE(seen) << name << " is not in view";
    return faintest < 0.5;
}

void Journey::goHome() {
    login();
    if (panel() == PanelRemark::NOTICE_PANEL) tap("noticeCloseBtn");
}

void Journey::goToPortal() {
    goHome();
    tap("battleBtn");
}

void Journey::goToMap() {
    goHome();
    walkToMap();
}

void Journey::walkToMap() {
    tap("battleBtn");
    tap("MapNavigation_bg_quan");
}

void Journey::clearStagesUpTo(int stageId) {
    sandbox.editRole([&](Role& role) {
        // Walks back along frontPoint from the given stage until no row is found, marking each
        // stage on the way under its parentId.
        for (auto stage = role.content().row(stageId); stage.isObject();
             stage = role.content().row(stage["frontPoint"])) {
            role.edit(section::Fight, "map").edit(stage["parentId"].toText()).set(stage["id"].toText(), {{"lv", 1}});
        }
    });
}

void Journey::setLevel(int level) {
    sandbox.editRole([&](Role& role) {
        // Grants only the difference: with 1000 needed and 200 owned, 800 is added.
        role.grant(itemId::Experience,
                   experienceFor(role.content(), "roleExp", level) - role.amount(itemId::Experience));
        // The levels come at once, so their stamina rewards pile up; a player would have spent it on the way.
        const double cap = role.levelRow()["pow"].toNumber();
        // The cap is read after the grant, so it is the new level's. With a cap of 60 and 95 in
        // store, 35 is taken.
        if (role.amount(itemId::Stamina) > cap) role.charge(itemId::Stamina, role.amount(itemId::Stamina) - cap);
    });
}

Rect Journey::textBox(std::string_view words) const {
    const auto* text = shownText(words);
    // The position is the text's own x and y within its parent, not on the stage. Words that are
    // not shown give an empty box.
    return text ? Rect{text->x(), text->y(), text->textWidth(), text->textHeight()} : Rect{};
}

const QMQuadText* Journey::shownText(std::string_view words) const {
    for (const auto& [object, area] : visible()) {
        const auto* text = dynamic_cast<const QMQuadText*>(object);
        if (text && text->text() == words) return text;
    }
    return nullptr;
}

bool Journey::outlined(std::string_view words) const {
    const QMQuadText* topmost = nullptr;
    for (const auto& [object, area] : visible()) {
        const auto* text = dynamic_cast<const QMQuadText*>(object);
        // Overwritten on each match, so the last and frontmost text decides, where shownText()
        // returns the first.
        if (text && text->text() == words) topmost = text;
    }
    if (!topmost) ADD_FAILURE() << "no text \"" << words << "\"";
    return topmost && topmost->style().stroke;
}

double Journey::brightness(const Rect& area) {
    const Bitmap frame = FrameLoop::instance().screenshot();
    double sum = 0;
    // Edges are cut to whole pixels: y 10.6 with height 5 covers rows 10 to 14. The sum is not
    // divided by the area, so compare areas of equal size.
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const auto pixel = frame.at(x, y);
            sum += pixel.red + pixel.green + pixel.blue;
        }
    }
    return sum;
}

}
