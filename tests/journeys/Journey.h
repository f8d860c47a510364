#pragma once

#include <gmock/gmock.h>

#include "tests/support/Driver.h"
#include "ui/screen/PanelRemark.h"

namespace veyra {
class BaseView;
class QMQuadText;
}

namespace veyra::testing {

/// A test that plays the game. It fails if the client asked for a picture, clip, skeleton or text that doesn't exist.
/// To begin with a role that has got somewhere, call `sandbox.editRole()` between `createRole()` and `login()`.
class Journey : public ::testing::Test, public Driver {
protected:
    Journey() = default;
    explicit Journey(Sandbox::Elsewhere elsewhere) : Driver(elsewhere) {}

    /// Takes the sample tutorial out, so that a new role starts as one that has been through it.
    void SetUp() override;
    void TearDown() override { EXPECT_THAT(missing, ::testing::IsEmpty()); }

    /// Puts the sample tutorial back, for a journey that plays it. Call it before the first login().
    void meetTheTutorial();

    /// Makes the role that the next login() enters, on the server that the client offers first.
    void createRole();
    /// Logs in and closes the notices, so that the home screen shows.
    void goHome();
    /// The same, and then on to the portal, or through it to the campaign map.
    void goToPortal();
    void goToMap();
    /// The road to the map for a player who is at home already.
    void walkToMap();
    /// Marks a stage as won, with all that must be won before it. Call it between createRole() and login().
    void clearStagesUpTo(int stageId);
    /// Gives the role the experience of that level, likewise.
    void setLevel(int level);
    /// Whether the visible control of that name is drawn faint, as one that a tap can't work.
    bool looksUnavailable(std::string_view name) const;
    /// The box that a shown text of exactly these words is set in, in its parent's units; empty when none shows.
    Rect textBox(std::string_view words) const;
    /// The shown text of exactly these words, or null when none shows.
    const QMQuadText* shownText(std::string_view words) const;
    /// Whether the topmost shown text of exactly these words is outlined. No such text fails the test.
    bool outlined(std::string_view words) const;
    /// The first cell on the stage of a list of that name, or the first cell of that name; null when there is none.
    static const BaseView* firstCellOf(std::string_view name);
    /// The sum of the colour channels of the screen's pixels over that area, to tell frames of an animation apart.
    static double brightness(const Rect& area);

private:
    Value chain_;
    Value optionalGuides_;
};

}
