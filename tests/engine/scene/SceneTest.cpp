/*
 * Runs the Director frame by frame and checks the order of stage callbacks, the timing of timers
 * and actions, the statistics and the node transforms. Probe layers write their callbacks into one
 * shared list, which a test takes and empties between steps. Asking for a change of scene only
 * notes it; the change happens while frames run. The expected counts work out at sixty frames to a
 * second.
 */
#include <gmock/gmock.h>

#include <utility>

#include "support/Frames.h"

namespace torvixer {
namespace {

using testing::ElementsAre;

// Outlives a single test, so the fixture clears it before each one.
std::vector<std::string> events;

std::vector<std::string> takeEvents() {
    // Leaves the list empty, so the next check sees only what has happened since this one.
    return std::exchange(events, {});
}

/// Notes its stage callbacks, and runs whatever a test hangs on them.
struct Probe : Layer {
    explicit Probe(const std::string& name) { setName(name); }
    void entered() override { events.push_back(name() + " entered"); }
    void appeared() override {
        events.push_back(name() + " appeared");
        // Takes the handler out of the member before calling it. It therefore runs once even if
        // the probe appears again, and it may set a new one while it runs.
        if (onAppeared) std::exchange(onAppeared, {})();
    }
    void leaving() override { events.push_back(name() + " leaving"); }
    void update(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }

    std::function<void()> onAppeared;
    std::function<void()> onUpdate;
    int updates = 0;
};

class Stage : public testing::Test {
protected:
    Stage() {
        events.clear();
        director.setSurface(800, 480);
        director.setDrawing(false);
    }

    static ScenePtr sceneOf(const std::shared_ptr<Node>& node) {
        auto scene = make<Scene>();
        scene->add(node);
        return scene;
    }
    // Returns after frames have run, when the probe has both entered and appeared. The caller
    // shares ownership, so the probe survives leaving the stage.
    std::shared_ptr<Probe> show(const std::string& name) {
        auto probe = make<Probe>(name);
        director.push(sceneOf(probe));
        runFrames();
        return probe;
    }

    Director& director = Director::shared();
};

TEST_F(Stage, EveryKindOfChangeDeliversLeaveEnterAppearToChildren) {
    show("a");
    EXPECT_THAT(takeEvents(), ElementsAre("a entered", "a appeared"));
    const auto b = show("b");
    EXPECT_THAT(takeEvents(), ElementsAre("a leaving", "b entered", "b appeared"));
    // A child added to a node already on stage gets its callbacks at once, without waiting for a
    // frame.
    b->addNew<Probe>("late");
    EXPECT_THAT(takeEvents(), ElementsAre("late entered", "late appeared"));

    director.replace(sceneOf(make<Probe>("c")), Transition::crossFade(0.2f));
    // Twelve frames make up the 0.2 seconds of the fade. The new scene enters when the fade starts
    // but appears only in the frame after it.
    runFrames(12);
    EXPECT_THAT(takeEvents(), ElementsAre("b leaving", "late leaving", "c entered"));
    runFrames();
    EXPECT_THAT(takeEvents(), ElementsAre("c appeared"));
    // Replacing swaps the top scene, so "a" is still below "c" and comes back when "c" is popped.
    EXPECT_EQ(director.depth(), 2);

    director.pop();
    runFrames();
    EXPECT_THAT(takeEvents(), ElementsAre("c leaving", "a entered", "a appeared"));
}

TEST_F(Stage, AChangeWaitsForTheFramesUpdatesAndMayComeFromAStageCallback) {
    const auto first = show("first");
    auto* sibling = first->addNew<Probe>("sibling");
    const auto second = make<Probe>("second");
    // Asked for in the middle of a frame's updates. The sibling must still get its update in that
    // frame, and none after it, hence the count of 1.
    first->onUpdate = [&] { director.replace(sceneOf(second)); };
    second->onAppeared = [&] { director.push(sceneOf(make<Probe>("third"))); };
    first->startUpdates();
    sibling->startUpdates();

    runFrames(3);

    EXPECT_EQ(sibling->updates, 1);
    EXPECT_EQ(events.back(), "third appeared");
    // The second scene took the place of the first, and the third was pushed on top of it.
    EXPECT_EQ(director.depth(), 2);
}

TEST_F(Stage, TimersAndActionsWaitWhileOffStageOrCoveredButRunWhileHidden) {
    const auto probe = make<Probe>("probe");
    int fired = 0;
    probe->setVisible(false);
    // Set up before the probe is in any scene, so the hundred frames below must not count towards
    // the timer or the move.
    probe->startTimer("count", 0.5f, [&] { ++fired; });
    probe->run(moveTo(1, {60, 0}));
    show("other");
    runFrames(100);
    EXPECT_EQ(fired, 0);

    director.push(sceneOf(probe));
    // One frame brings the scene on stage and thirty make half a second. The timer fires once and
    // the move covers 30 of its 60 points.
    runFrames(31);
    show("cover");
    // While covered, both stand still, so after the pop they go on from where they stopped.
    runFrames(100);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(probe->position().x, 30, 0.01);

    director.pop();
    runFrames(31);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(probe->position().x, 60);
}

TEST_F(Stage, ATimerFiresOnceAFrameIsNotDoubledAndCanStopOrRestartItself) {
    const auto probe = show("probe");
    int fired = 0;
    const auto stopAll = [&] {
        fired += 100;
        probe->stopAllTimers();
    };
    const auto restart = [&] {
        // Replaces the timer from inside its own callback, so the function being replaced is the
        // one still running.
        if (++fired == 2) probe->startTimer("t", 0.001f, stopAll);
    };
    probe->startUpdates();
    probe->startTimer("t", 0.001f, restart);
    // The same name again replaces the first timer. Two timers would have raised fired to 4 in two
    // frames.
    probe->startTimer("t", 0.001f, restart);

    runFrames(2);
    EXPECT_EQ(fired, 2);
    runFrames(5);
    // In the third frame stopAll adds 100 to the 2 and stops itself. It stops the updates as well,
    // which is why they end at 3.
    EXPECT_EQ(fired, 102);
    EXPECT_EQ(probe->updates, 3);

    int everyFrame = 0;
    probe->startTimer("every frame", 0, [&] { ++everyFrame; });
    runFrames(3);
    EXPECT_EQ(everyFrame, 3);
}

TEST_F(Stage, ADelayOutlastsALongFrame) {
    const auto probe = show("probe");
    bool called = false;
    probe->runAfter(1 / 30.f, [&] { called = true; });
    // A jump of five seconds must not use up a delay of two frames. A long frame counts for less
    // than its real length.
    Clock::advance(5);
    runFrames();
    EXPECT_FALSE(called);
    runFrames(2);
    EXPECT_TRUE(called);
}

TEST_F(Stage, ANodeMayRemoveItselfItsSiblingsOrItsParentFromACallback) {
    const std::function<void(Node&)> removals[] = {
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.parent()->removeAllChildren(); },
        [](Node& node) { node.parent()->removeFromParent(); },
    };
    const auto root = show("root");
    for (const auto& remove : removals) {
        auto* parent = root->addNew<Node>();
        auto* node = parent->addNew<Probe>("node");
        // The plain pointer dangles once the node is removed, so this weak one tells whether it
        // was really freed.
        const std::weak_ptr<Node> watched = node->weak_from_this();
        node->runAfter(0, [&] { remove(*node); });
        // Due in the same frame as the removal, but it must be dropped along with its node.
        node->runAfter(0, [] { ADD_FAILURE() << "an action of a removed node ran"; });
        parent->addNew<Probe>("sibling")->startUpdates();

        runFrames(3);

        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(Stage, StatisticsCountWorkAndNotTheWait) {
    const auto probe = show("probe");
    // Spends 4 ms of each frame working. The rest of the 33 ms interval is waiting and must stay
    // out of the mean.
    probe->onUpdate = [] { Clock::advance(0.004); };
    probe->startUpdates();
    director.setFrameInterval(1 / 30.0);
    director.clearStatistics();
    runFrames(10);
    // Drawing by hand is not counted as a frame.
    director.draw();

    EXPECT_EQ(director.statistics().frames, 10);
    EXPECT_NEAR(director.statistics().meanMs, 4, 0.01);
    EXPECT_EQ(probe->updates, 10);
}

TEST_F(Stage, TransformsFollowCornersAnchorsAndClockwiseRotation) {
    struct Overriding : Node {
        // The box must follow the 90 degrees that were set and not this override.
        float getRotation() const override { return 45; }
    };
    const auto layer = make<Layer>();
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    auto* node = layer->addNew<Overriding>();
    node->setSize({100, 20});
    node->setAnchor({0, 0.5f});
    node->setPosition({400, 240});
    node->setRotation(90);

    const Rect box = node->windowBox();
    // Turned clockwise about its left middle, the node spans x 390 to 410 and y 140 to 240. The
    // layer halves that about its own centre at 400, 240 and moves it right by 10, which gives x
    // 405 to 415 and y 190 to 240.
    EXPECT_NEAR(box.x, 405, 0.01);
    EXPECT_NEAR(box.y, 190, 0.01);
    EXPECT_NEAR(box.width, 10, 0.01);
    EXPECT_NEAR(box.height, 50, 0.01);
    EXPECT_TRUE(node->covers({410, 200}));
    node->setScale(0);
    // A node scaled to nothing covers no point, not even its own position.
    EXPECT_FALSE(node->covers({410, 240}));
}

TEST_F(Stage, ContentScaleFollowsTheSurfaceUnlessFixed) {
    // One pixel short of 640 in height keeps the scale at 1, however wide the surface. At 960 by
    // 640 the scale is 2, and the window measures half the surface.
    director.setSurface(1024, 639);
    EXPECT_EQ(director.contentScale(), 1);
    director.setSurface(960, 640);
    EXPECT_EQ(director.windowSize(), (Size{480, 320}));
    // From here on the scale is fixed, and the same surface no longer changes it.
    director.setContentScale(1);
    director.setSurface(960, 640);
    EXPECT_EQ(director.windowSize(), (Size{960, 640}));
}

}  // namespace
}  // namespace torvixer
