/*
 * Checks how screens change: a root stage shows one world at a time, and a world shows one panel
 * at a time. Small panels and worlds defined here write what happens to them into a journal, and
 * the fixture registers them by name and starts in the world Home on its default panel A. Requests
 * are made by name and take effect over time, so tests either advance the clock to a chosen moment
 * or let everything settle. Touch is counted: touchableRemark() is 1 at rest and 0 while a switch
 * or another lock holds it. The last test mixes all requests at random and checks that this state
 * of rest comes back.
 */
#include <random>

#include "protocol/VeyraRpcTypes.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/UiFixture.h"
#include "ui/assets/PngLoader.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/PromptPop.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Journal = std::vector<std::string>;

/// A panel whose box slides in from the right, and that writes down what happens to it.
class SlidingPanel : public ActivePanel {
public:
    SlidingPanel(Journal& journal, PanelOptions options) : ActivePanel(std::move(options)), journal_(journal) {}

    Ref<QMSprite> box;

private:
    void init() override {
        journal_.push_back("init");
        box = addSprite({100, 200});
        // The handler holds a reference to the panel that owns the button, which makes a cycle.
        // The panel can be destroyed only if its release lets go of the handler, and livePanels()
        // would show one that stays.
        box->addButton("button", {}, [this, keepsItself = refOf(this)] { onBack(); });
    }
    void registeAnimation() override { addToRight(box); }
    void update(std::string_view section) override { journal_.emplace_back(section); }

    // Refers to the fixture's journal, so the entries of all panels stand in one list in the order
    // in which they happened.
    Journal& journal_;
};

/// A panel with one piece, registered in the named lists in that order.
class TwoListPanel : public ActivePanel {
public:
    explicit TwoListPanel(std::vector<std::string_view> lists) : lists_(std::move(lists)) {}

    Ref<QMSprite> piece;

private:
    void init() override { piece = addSprite({100, 200}); }
    void registeAnimation() override {
        // Walks the names in the order given, so that the order of registration differs from the
        // order in which the slides start.
        for (const auto list : lists_) {
            if (list == "bottom") addToButtom(piece);
            if (list == "top") addToTop(piece);
            if (list == "right") addToRight(piece);
            if (list == "left") addToLeft(piece);
            if (list == "small") smallToBig(piece);
        }
    }

    std::vector<std::string_view> lists_;
};

// A bar whose animation is extended to 0.8 seconds, longer than a panel's slide, so that a test
// can see its world wait for it.
class SlowBar : public ActivePanel {
    void registeAnimation() override {
        addToExtension([this] { animation_extend_time = 0.8; });
    }
};

/// Registers one of its two functions twice for each animation.
class ExtendedPanel : public ActivePanel {
public:
    int twice = 0;
    int once = 0;

private:
    void registeAnimation() override {
        // Both rounds evaluate the same lambda expression, so the two functions share one closure
        // type. The lambda for once is another expression and has a type of its own.
        for (int round = 0; round < 2; ++round) addToExtension([this] { ++twice; });
        addToExtension([this] { ++once; });
    }
};

class HomeWorld : public ActiveWorld {
public:
    HomeWorld() : ActiveWorld("Home", "A") {}

    void hideNotify() override {
        // The items have to be listed before the base call, which starts the hiding and waits for
        // them.
        animationItems = {bar};
        ActiveWorld::hideNotify();
    }
    void onStow() override {
        // The bar is stowed before its world is, which keeps it whole for the next show instead of
        // having it built again.
        bar->stow();
        ActiveWorld::onStow();
    }

    Ref<SlowBar> bar;

private:
    void init() override { bar = addBar(make<SlowBar>()); }
    void showNotify() override {
        animationItems = {bar};
        ActiveWorld::showNotify();
    }
};

/// It has no default panel, and an effect of half a second each way.
class MapWorld : public ActiveWorld {
public:
    MapWorld() : ActiveWorld("Map") {}

private:
    void showWorldEffect() override {
        // The base call announces the end of the effect, so putting it off by half a second makes
        // the effect last that long.
        delayCall(0.5, [this] { ActiveWorld::showWorldEffect(); });
    }
    void hideWorldEffect() override {
        delayCall(0.5, [this] { ActiveWorld::hideWorldEffect(); });
    }
};

class ScreenTest : public UiFixture {
protected:
    // Atlases and panels must be known before the world is set, because Home opens its default
    // panel A at once. The journal is cleared at the end so that a test does not see the init of
    // that first panel.
    ScreenTest() {
        addPictures({"button"});
        packageAtlas("own", {"ownPicture"});
        packageAtlas("shared", {"sharedPicture"});
        define("A", {.dataEvents = {DataEvent::On_Mail_Change}});
        define("B", {._blackQuad = true});
        define("C", {});
        define("Loads", {.pngs = {"own", "shared"}});
        define("Shares", {.pngs = {"shared"}});
        define("Broken", {.pngs = {"absent"}, .bones = {"absent"}});
        WorldDispatcher::registerWorld<HomeWorld>("Home");
        WorldDispatcher::registerWorld<MapWorld>("Map");
        root().setWorld("Home");
        settle();
        journal_.clear();
    }

    void define(std::string_view name, PanelOptions options) {
        // The factory may run many times. The captured options are const inside it, so each panel
        // gets a copy and the next one finds them unchanged.
        PanelDispatcher::registerPanel(name, [this, options = std::move(options)] {
            auto panel = make<SlidingPanel>(journal_, options);
            // Only a weak reference is kept, so that the fixture does not keep alive the panels
            // whose end it checks.
            made_.push_back(panel);
            return panel;
        });
    }

    // Four seconds are longer than the slides, effects and loads of these screens, so a request
    // made before has run to its end.
    static void settle() { advance(4); }

    static void open(std::string_view name, SwitchOptions options = {}) {
        openPanel(name, options);
        settle();
    }

    // Goes one step back, waits until that is done and tells which panel is current then, or an
    // empty name if there is none.
    static std::string back() {
        goBack();
        settle();
        return world().currentPanelName();
    }

    long livePanels() const {
        return std::ranges::count_if(made_, [](const auto& panel) { return !panel.expired(); });
    }

    Journal journal_;
    std::vector<WeakRef<ActivePanel>> made_;
};

TEST_F(ScreenTest, ASwitchSlidesOutThenInUnderOneLockAndTellsTheGuideOnce) {
    int steps = 0;
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, lifetime_, [&] { ++steps; });
    openPanel("A");
    EXPECT_THAT(journal_, IsEmpty()) << "the current panel is not built again";

    openPanel("B");
    // These two requests come while the switch to B is under way and are dropped: C is never
    // built, and the way back still leads to A.
    openPanel("C");
    goBack();
    EXPECT_EQ(root().touchableRemark(), 0);
    advance(0.3);
    const auto box = refAs<SlidingPanel>(world().currentPanel())->box;
    // B is current by now but stands one screen width to the right of its place, 100 + 640 = 740,
    // from where it slides in.
    EXPECT_EQ(box->position(), (Point{740, 200}));
    EXPECT_EQ(steps, 0);
    int slidesIn = 0;
    world().currentPanel()->addEventListener(PanelEvent::Show_Animation_Event, lifetime_, [&] { ++slidesIn; });

    advance(0.3);
    EXPECT_EQ(slidesIn, 1);
    EXPECT_EQ(box->position(), (Point{100, 200}));
    EXPECT_EQ(currentPanelName(), "B");
    EXPECT_EQ(world().prevPanelName(), "A");
    EXPECT_EQ(root().touchableRemark(), 1);
    EXPECT_EQ(steps, 1);
    // One entry for three requests: B was built once, and neither A nor C was built at all.
    EXPECT_THAT(journal_, ElementsAre("init"));
}

// The slides start bottom first, then top, right, left and small, whatever the order of registration. Only a piece
// in two lists can show it: it ends where the slide started later takes it.
TEST_F(ScreenTest, SlidesStartFromTheBottomThenTopRightLeftAndSmall) {
    struct Case {
        std::vector<std::string_view> lists;
        bool show;
        Point end;
    };
    // The piece rests at (100, 200). For a show with top and bottom, the bottom slide first puts
    // it at 200 + 960 = 1160. The top slide then takes that as the place to end at, so it stays
    // there. For a hide both slides move the piece out, and the later one, top, wins with 200 -
    // 960 = -760.
    for (const auto& [lists, show, end] : std::vector<Case>{
             {{"top", "bottom"}, true, {100, 1160}},
             {{"left", "right"}, true, {740, 200}},
             {{"small", "left"}, true, {-540, 200}},
             {{"top", "bottom"}, false, {100, -760}},
         }) {
        const auto panel = make<TwoListPanel>(lists);
        show ? panel->showNotify() : panel->hideNotify();
        settle();
        EXPECT_EQ(panel->piece->position(), end) << lists.front() << ", " << lists.back() << (show ? " in" : " out");
    }
}

TEST_F(ScreenTest, AFunctionRegisteredTwiceForOneAnimationRunsOnce) {
    const auto panel = make<ExtendedPanel>();
    panel->showNotify();
    settle();
    EXPECT_EQ(panel->twice, 1);
    EXPECT_EQ(panel->once, 1);
}

TEST_F(ScreenTest, TheWayBackFollowsTheHistoryAndEndsAtTheDefaultPanel) {
    for (const auto* name : {"B", "C", "Unregistered"}) open(name);
    // Forgets what panels were opened with but not the history, so the steps back below still
    // work.
    PanelDispatcher::release();
    // The unregistered name has taken a step of its own in the history. Had it been skipped, the
    // way back from C would lead to B.
    EXPECT_EQ(back(), "C");
    tap("button");
    settle();
    EXPECT_EQ(currentPanelName(), "B");
    EXPECT_EQ(back(), "A");
    EXPECT_EQ(back(), "A");

    open("B");
    // Opened without a reference, C does not record B as the panel to go back to, and the way back
    // ends at the default panel.
    open("C", {.reference = false});
    EXPECT_EQ(back(), "A");

    open("C");
    open("B");
    tapAt({500, 800});
    settle();
    EXPECT_EQ(currentPanelName(), "A") << "the backdrop leads to the default panel";
    open("B", {.reference = false});
    EXPECT_EQ(back(), "A") << "and has forgotten that B was opened from C";
}

// A world without a default panel is left empty by the way back, and keeps taking touches while the panel slides away.
TEST_F(ScreenTest, APanelHiddenWithoutSuccessorTakesNoLockAndLeavesNoWayBack) {
    // Map has no default panel, so nothing takes the place of the panel hidden below.
    root().setWorld("Map");
    settle();
    open("B");
    open("C");
    world().hideCurPanel();
    EXPECT_EQ(root().touchableRemark(), 1) << "the slide takes no lock";
    EXPECT_FALSE(world().isSwitching());
    settle();
    EXPECT_EQ(currentPanelName(), "");
    open("B");
    EXPECT_EQ(back(), "") << "a switch from no panel records no way back";
}

TEST_F(ScreenTest, AWorldWaitsForItsItemsAndEffectAndComesBackOnThePanelItWasLeftOn) {
    open("C");
    root().setWorld("Map");
    // This request comes while Home is already leaving for Map and is dropped, as Map is current
    // in the end.
    root().setWorld("Home");
    // The bar needs 0.8 seconds to leave. At 0.7 Home must still be current, and at 0.9 Map has
    // taken over.
    advance(0.7);
    EXPECT_TRUE(root().curWorldIs("Home")) << "the bar is still on its way out";
    advance(0.2);
    ASSERT_TRUE(root().curWorldIs("Map"));
    Journal shown;
    world().addEventListener(WorldEvent::Show_World_Effect_Complete, lifetime_, [&] { shown.emplace_back("effect"); });
    world().addEventListener(WorldEvent::Show_World_Complete_Event, lifetime_, [&] { shown.emplace_back("world"); });
    world().addEventListener(WorldEvent::Hide_World_Effect_Complete, lifetime_, [&] { shown.emplace_back("gone"); });

    openPanel("B");
    // Of the two requests made during the show the first is kept, so B is opened and A is not.
    openPanel("A");
    advance(0.3);
    EXPECT_EQ(currentPanelName(), "") << "requests wait for the show";
    settle();
    EXPECT_EQ(currentPanelName(), "B");
    EXPECT_THAT(shown, UnorderedElementsAre("effect", "world")) << "the world's own effect is announced as it ends";
    // B was opened from an empty world, so there is no panel to go back to.
    EXPECT_EQ(back(), "");

    root().setWorld(root().prevWorld());
    settle();
    EXPECT_EQ(shown.back(), "gone");
    EXPECT_EQ(currentPanelName(), "C");
    EXPECT_EQ(root().touchableRemark(), 1);

    // The dismissal comes first, so the new world is set while the old one is still going. It
    // opens on the panel named with it instead of a default one.
    root().dismissWorld();
    root().setWorld("Map", "Loads");
    settle();
    EXPECT_EQ(currentPanelName(), "Loads");
    EXPECT_EQ(root().worldContainer().numChildren(), 1);
    EXPECT_EQ(root().touchableRemark(), 1);
}

TEST_F(ScreenTest, AWorldAskedForWhileItIsStillGoingIsShownOnceItHasGone) {
    root().setWorld("Home");
    settle();
    root().dismissWorld();
    // The same world is dismissed and asked for again before it has gone. It must come back, and
    // only once, with the touch lock given back.
    root().setWorld("Home");
    settle();
    EXPECT_TRUE(root().curWorldIs("Home"));
    EXPECT_EQ(root().worldContainer().numChildren(), 1);
    EXPECT_FALSE(root().isOperate());
    EXPECT_EQ(root().touchableRemark(), 1);
}

TEST_F(ScreenTest, RemovingOrHidingAWorldTakesItOffTheScreenButLeavesItCurrent) {
    root().setWorld("Home");
    settle();
    const auto home = root().curWorld();
    root().removeWorld(home.get());
    // The second call finds the world off the screen already and must change nothing.
    root().removeWorld(home.get());
    EXPECT_EQ(root().worldContainer().numChildren(), 0);
    EXPECT_EQ(root().curWorld(), home);

    root().setWorld("Map");
    settle();
    ASSERT_TRUE(root().curWorldIs("Map"));
    const auto map = root().curWorld();
    int hidden = 0;
    root().hideWorld({lifetime_, [&] { ++hidden; }});
    EXPECT_EQ(hidden, 0) << "only once the world has hidden";
    // Hiding a world without a successor is not a change of worlds, so the stage counts as idle
    // even before the world has gone.
    EXPECT_FALSE(root().isOperate());
    settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(root().worldContainer().numChildren(), 0);
    EXPECT_EQ(root().curWorld(), map);
}

// The design area is the root stage's own clipped container, behind which only the background lies; once an old world
// has hidden, none of its hide handlers is left on it.
TEST_F(ScreenTest, TheDesignAreaHoldsTheLayersAndAHiddenWorldKeepsNoHideHandler) {
    ASSERT_EQ(root().numChildren(), 2);
    EXPECT_EQ(root().getChildAt(0).get(), &root().gameBG());
    EXPECT_EQ(root().getChildAt(1).get(), &root().gameContainer());
    EXPECT_EQ(root().gameContainer().size(), (Size{640, 960}));
    const DisplayObject* layers[] = {&root().worldContainer(), &root().popupContainer(), &root().newbeeContainer(),
                                     &root().dialogueContainer(), &root().tipContainer()};
    // Each layer has to stand directly above the one before it, so that tips cover dialogues,
    // dialogues cover the guide, and popups cover the world.
    for (int index = 1; index < 5; ++index) {
        EXPECT_EQ(root().gameContainer().getChildIndex(layers[index]),
                  root().gameContainer().getChildIndex(layers[index - 1]) + 1);
    }

    root().setWorld("Home");
    settle();
    const auto home = root().curWorld();
    int heard = 0;
    home->addEventListener(WorldEvent::Hide_World_Complete_Event, lifetime_, [&] { ++heard; });
    root().setWorld("Map");
    settle();
    ASSERT_TRUE(root().curWorldIs("Map"));
    EXPECT_EQ(heard, 1);
    // Even the test's own handler is gone after it has been told once, so a handler meant for the
    // next hide has to be added again.
    EXPECT_FALSE(home->hasEventListener(WorldEvent::Hide_World_Complete_Event));
}

TEST_F(ScreenTest, APanelIsBuiltAfterItsAtlasesAndLeavesThoseThatTheNextOneNeeds) {
    openPanel("Loads");
    // The panel object exists by now, but it waits for its atlases, and a loading picture stands
    // in until they are there.
    EXPECT_THAT(journal_, IsEmpty());
    EXPECT_TRUE(find("assetLoading"));
    Journal heardAt;
    made_.back().lock()->addEventListener(PanelEvent::Init_Complete_Event, lifetime_, [&] { heardAt = journal_; });
    settle();
    EXPECT_THAT(heardAt, IsEmpty()) << "announced before the panel's own init() builds it";
    EXPECT_THAT(journal_, ElementsAre("init"));
    EXPECT_FALSE(find("assetLoading"));

    open("Shares");
    // Both panels need the shared atlas, so it stays through the switch, while the one that only
    // the old panel used is dropped.
    EXPECT_FALSE(QMutils::hasTexture("ownPicture"));
    EXPECT_TRUE(QMutils::hasTexture("sharedPicture"));
    EXPECT_THAT(missing_, IsEmpty());

    open("Broken");
    // A panel whose files can't be read still opens and takes its step in the history, and the
    // failure is only reported.
    EXPECT_EQ(back(), "Shares");
    EXPECT_THAT(missing_, ::testing::Not(IsEmpty()));
}

TEST_F(ScreenTest, APanelsAtlasStaysWhileAPopupHoldsItAndAKeptOneOutlivesItsPanel) {
    define("Keeps", {.pngs = {"shared"}, .needDispose = false});
    open("Loads");
    int built = 0;
    // The returned hold keeps the atlases loaded for as long as it exists, so it must be stored
    // and not dropped at once.
    auto popupHold = PngLoader::holdAndLoad({"own", "absent"}, AtlasKind::Png, lifetime_, [&] { ++built; });
    open("C");
    EXPECT_TRUE(QMutils::hasTexture("ownPicture")) << "held by the popup";
    EXPECT_FALSE(QMutils::hasTexture("sharedPicture"));
    settle();
    EXPECT_EQ(built, 1) << "it is built without the atlas that can't be read";
    EXPECT_THAT(missing_, ElementsAre(::testing::HasSubstr("absent")));
    // The panel that used the atlas has long gone, so giving up this last hold removes the texture
    // immediately.
    popupHold.clear();
    EXPECT_FALSE(QMutils::hasTexture("ownPicture"));

    open("Keeps");
    open("C");
    EXPECT_TRUE(QMutils::hasTexture("sharedPicture"));
    open("Shares");
    // Shares does dispose of its atlases, yet the one that Keeps asked to be kept stays after it
    // too.
    open("C");
    EXPECT_TRUE(QMutils::hasTexture("sharedPicture"));
}

TEST_F(ScreenTest, TheAtlasesOfThePanelMadeLastStayUntilTheNextOneIsMade) {
    const auto loaded = [] {
        return std::pair{QMutils::hasTexture("ownPicture"), QMutils::hasTexture("sharedPicture")};
    };
    open("Loads");
    root().setWorld("Map");
    settle();
    ASSERT_TRUE(root().curWorldIs("Map"));
    // Leaving the world does not unload anything. The atlases go when another panel is made, which
    // lets Home come back on Loads with them still there.
    EXPECT_EQ(loaded(), std::pair(true, true)) << "the panel left at the world's hide is still the last one made";

    root().setWorld("Home");
    settle();
    EXPECT_EQ(currentPanelName(), "Loads");
    open("Shares");
    EXPECT_EQ(loaded(), std::pair(false, true));
    world().hideCurPanel();
    settle();
    EXPECT_EQ(loaded(), std::pair(false, true)) << "a panel hidden without a successor was the last one made";
    open("C");
    // C needs no atlas, so making it drops the last one.
    EXPECT_EQ(loaded(), std::pair(false, false));
}

TEST_F(ScreenTest, ParametersAreTypedOptionalAndKeptUntilTheNextLogin) {
    struct Greeting : ActivePanel {
        struct Parameters {
            std::string word = "nothing";
        };
        explicit Greeting(const Parameters& parameters) { addText(parameters.word, {0, 0, 200, 30}); }
    };
    PanelDispatcher::registerPanel<Greeting>("Greeting");
    // Echo builds the same panel and reads the parameters kept under the name Greeting, so it
    // shows the word that was given there.
    PanelDispatcher::registerPanel<Greeting>("Echo", "Greeting");

    openPanelWith("Greeting", Greeting::Parameters{"hello"});
    settle();
    open("Echo");
    EXPECT_THAT(texts(), ElementsAre("hello"));

    PanelDispatcher::release();
    // Echo is the current panel already. Without refresh it would not be built again and would go
    // on showing the old word.
    open("Echo", {.refresh = true});
    EXPECT_THAT(texts(), ElementsAre("nothing"));
    EXPECT_THAT(missing_, IsEmpty());

    // The value has the wrong type for this panel, which falls back to its defaults and leaves one
    // report.
    openPanelWith("Greeting", 5);
    settle();
    EXPECT_THAT(texts(), ElementsAre("nothing"));
    EXPECT_EQ(missing_.size(), 1u);
}

TEST_F(ScreenTest, DataReachesEverySubscriberOnceEvenIfOneLeavesDuringTheWalk) {
    const std::string mail(DataEvent::On_Mail_Change);
    const auto leaver = make<Object>();
    // A reload must not subscribe the panel a second time, or its entry would stand in the journal
    // twice.
    world().currentPanel()->reload();
    const auto newcomer = make<Object>();
    world().registeDataEvent(mail, leaver.get(), [&] {
        // The subscriber is removed while the list is being walked. Those after it must neither be
        // skipped nor told twice.
        world().unregisteDataEvents(leaver.get());
        // One that comes meanwhile hears of this change too, after those before it.
        world().registeDataEvent(mail, newcomer.get(), [&] { journal_.push_back("newcomer"); });
    });
    world().registeDataEvent(mail, &world(), [&] { journal_.push_back("world"); });
    world().excuteDataEvent({"Other", mail});
    EXPECT_THAT(journal_, ElementsAre(mail, "world", "newcomer"));

    root().setWorld("Map");
    settle();
    root().prevWorld()->excuteDataEvent({mail});
    // The world has hidden, so a change passed to it reaches no subscriber and the journal keeps
    // its three entries.
    EXPECT_EQ(journal_.size(), 3u);
}

TEST_F(ScreenTest, ARemovedPanelEndsWhatItAndItsChildrenStartedAndGivesBackTheirLocks) {
    const auto server = ScriptedServer::install();
    // The panel and its box are held here on purpose. They stay alive after the switch, so their
    // calls can't end by destruction but have to be ended by the release.
    const auto panel = refAs<SlidingPanel>(world().currentPanel());
    const auto child = panel->box;
    const auto complain = [](auto&&...) { ADD_FAILURE() << "a released screen was called back"; };
    child->send(VeyraRpcTypes::RR_Type_GetAnnex, {}, complain);
    // The delay and the tween take 1 second, while the old panel has slid away after about 0.3. So
    // both are still running when it is released, and would fire during the settling if they were
    // kept.
    child->delayCall(1, complain);
    child->onStageEnded(complain);
    panel->tween(child, 1).onComplete(lifetime_, complain);
    const auto lock = child->lockTouch("Effect");
    EXPECT_EQ(root().touchableRemark(), 0);

    open("C");
    // The reply arrives after the panel has been released, and the tap after it ends a touch on
    // the stage. Neither may reach the callbacks.
    server->posts.at(0).reply({true});
    tapAt({5, 5});
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(root().touchableRemark(), 1);
}

TEST_F(ScreenTest, NoOverrideSkipsTheEndOfAPanelWhileABarIsKeptWholeForItsWorldsNextShow) {
    struct Careless : ActivePanel {
        explicit Careless(int& calls) : ActivePanel({.dataEvents = {DataEvent::On_Mail_Change}}), calls_(calls) {}
        void init() override { lock = lockTouch("Careless"); }
        // It forgets to call its base's.
        void onRelease() override { ++calls_; }
        void update(std::string_view /*section*/) override { ADD_FAILURE() << "a released panel heard of its data"; }
        TouchLock lock;
        int& calls_;
    };
    int calls = 0;
    WeakRef<Careless> careless;
    PanelDispatcher::registerPanel("Careless", [&] {
        auto panel = make<Careless>(calls);
        careless = panel;
        return panel;
    });
    open("Careless");
    ASSERT_FALSE(careless.expired());
    open("C");
    EXPECT_EQ(calls, 1);
    // The test holds just a weak reference, so this shows that nothing else kept the panel either.
    EXPECT_TRUE(careless.expired());
    EXPECT_EQ(root().touchableRemark(), 1);
    world().excuteDataEvent({std::string(DataEvent::On_Mail_Change)});

    // A bar leaves the stage with its world, and comes back with it as it was.
    const auto home = WorldDispatcher::get<HomeWorld>("Home");
    const auto bar = home->bar;
    const auto barLock = bar->lockTouch("Bar");
    root().setWorld("Map");
    settle();
    // A lock belongs to being on the stage and is given back when the bar leaves it, although the
    // bar itself goes on living with its world.
    EXPECT_FALSE(barLock.held());
    EXPECT_EQ(bar->parent(), home.get());
    root().setWorld("Home");
    settle();
    EXPECT_EQ(home->bar, bar);
    EXPECT_TRUE(bar->stage());
    EXPECT_EQ(root().touchableRemark(), 1);
}

TEST_F(ScreenTest, AnyMixOfRequestsLeavesTouchAtRestAndNoPanelBehind) {
    // The dialog's buttons need a real size here, so that a tap finds them.
    addPictures({"btn_blue_88_45"}, {88, 45});
    const std::array names{"A", "B", "C", "Loads", "Shares", "Broken", "Unregistered"};
    // The fixed seed makes a failing run come out the same when it is repeated.
    std::mt19937 random(7);
    const auto anyName = [&] { return names[random() % names.size()]; };
    const auto coin = [&] { return random() % 2 == 0; };
    const auto bar = WorldDispatcher::get<HomeWorld>("Home")->bar;
    // Anything a player or a screen may ask for, including requests that make no sense at the
    // time, such as going back with no panel open.
    const std::function<void()> requests[] = {
        [&] {
            openPanel(anyName(), {coin(), coin(), coin()});
        },
        [&] { openPanel(anyName()); },
        [&] { WorldDispatcher::get(coin() ? "Home" : "Map")->setActivePanel(anyName()); },
        [&] { goBack(); },
        [&] { PromptPop::instance().showPromptPop("Not now"); },
        [&] { Popup_Expand::ask("Leave?", lifetime_, [&] { openPanel(anyName()); }); },
        [&] { world().hideCurPanel(coin()); },
        [&] { world().removePanel(world().currentPanel().get()); },
        [&] { world().currentPanel() ? Ref(world().currentPanel())->release() : void(); },
        [&] { root().setWorld(coin() ? "Home" : "Map", coin() ? anyName() : ""); },
        [&] { coin() ? bar->hideNotify() : bar->showNotify(); },
        [&] {
            // The box rests at this point and its button at the box's origin, so this tap presses
            // the button and goes back.
            tapAt({100, 200});
        },
        [&] {
            // Clear of the panels' button, this point hits the backdrop if the current panel has
            // one.
            tapAt({500, 800});
        },
    };

    for (int round = 0; round < 400; ++round) {
        for (int count = 0; count < 8; ++count) {
            requests[random() % std::size(requests)]();
            // Half of the requests are followed by no time at all, so several fall into the same
            // moment. The others are up to 29 apart and land in the middle of slides and loads.
            step(coin() ? 0 : static_cast<int>(random() % 30));
        }
        settle();
        // A round makes 8 requests and so at most 8 dialogs, and answering one opens no other, so
        // this bound is enough to close them all.
        for (int dialogs = 0; dialogs < 8 && find("dialog"); ++dialogs) {
            tap(coin() ? "queding" : "quxiao");
            settle();
        }
        // Counts the worlds that have a current panel, from 0 to 2. A world off the screen keeps
        // its panel for its return, so these may live on, and every other panel must have been
        // destroyed.
        const int held = !!WorldDispatcher::get("Home")->currentPanel() + !!WorldDispatcher::get("Map")->currentPanel();
        ASSERT_EQ(root().touchableRemark(), 1) << "round " << round;
        ASSERT_FALSE(root().isOperate() || world().isSwitching() || PngLoader::pending()) << "round " << round;
        ASSERT_EQ(root().popupContainer().numChildren(), 0) << "round " << round;
        ASSERT_LE(livePanels(), held) << "round " << round;
    }
}

}
}
