/*
 * Builds small levels, writes them out and checks what the race makes of them: driving lines,
 * Box2D bodies and artwork. A test changes the open-ground level, installs it and only then
 * creates the race, which reads the installed level. The bodies are then listed without the karts'
 * and compared by number, shape and owner. Bodies lead to their WorldObject through
 * Box2DUtil::objectOf, and that object leads on to its sprite and body.
 */
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <cmath>

#include "engine/draw/FrameCache.h"
#include "engine/io/Files.h"
#include "race/world/ArtworkSprite.h"
#include "race/world/Box2DUtil.h"
#include "race/world/LevelFile.h"
#include "race/world/WorldObject.h"
#include "support/TestFiles.h"
#include "support/TestLevel.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

class Level : public testing::Test {
protected:
    // Gives the tests one sheet with a single 8 by 8 frame, so that objects can name "cone" as
    // their artwork.
    Level() {
        writeWritableFile("level_at.png", makePng(8, 8));
        writeWritableFile("level_at.plist", R"(<plist><dict><key>frames</key><dict>
            <key>cone.png</key><dict><key>rect</key><string>{{0,0},{8,8}}</string></dict>
            </dict></dict></plist>)");
    }

    static std::string circleAt(Point centre) {
        return TestLevel::solid("circle", {centre.x, centre.y, 30, 30});
    }

    /// Without the karts', in the order they were made.
    static std::vector<b2Body*> bodiesOf(const TestRace& race) {
        std::vector<b2Body*> bodies;
        for (b2Body* body = race->world().GetBodyList(); body; body = body->GetNext()) {
            const WorldObject* object = Box2DUtil::objectOf(body);
            // Box2D puts a new body at the head of its list, so inserting at the front restores
            // the order of creation. Bodies without an object are kept.
            if (!object || object->type() != WorldObject::Type::Kart) bodies.insert(bodies.begin(), body);
        }
        return bodies;
    }

    TestLevel level = TestLevel::openGround();
};

TEST_F(Level, ALineTurnsYUpAndSkipsWhatIsNoPoint) {
    // Only the first and last entries survive. The others are empty, not a number, too large for a
    // float (1e999) or finite but far out of range (1e30). The file's y points down, so 20 becomes
    // -20.
    TrackLine line = parseNodesString("{10,20}||{nan,5}|{5,1e999}|{1e30,0}|{300,-40}|");

    ASSERT_EQ(line.first()->getTotalNodes(), 2);
    EXPECT_EQ(line.first()->position(), (Point{10, -20}));
    EXPECT_EQ(line.last()->position(), (Point{300, 40}));
    // Two points without a closing bar give an empty line. The broken levels in the next test use
    // the same form.
    EXPECT_TRUE(parseNodesString("{0,0}|{200,200}").empty());
}

TEST_F(Level, WithoutBothDrivingLinesThereIsNoRace) {
    // Neither downloaded nor in the package.
    LevelUtil::CURRENT_TRACK = "uk1";
    EXPECT_EQ(makeScene<TorvixerEngine>(), nullptr);
    // Each pass spoils one line of a fresh copy, so the other line is intact and cannot be the
    // cause of the failure.
    for (std::string TestLevel::*line : {&TestLevel::nodes, &TestLevel::nodes2}) {
        TestLevel broken = level;
        broken.*line = "{0,0}|{10,10}";
        broken.install();
        EXPECT_EQ(makeScene<TorvixerEngine>(), nullptr);
    }
    // A creation that fails must not leave a half-made engine behind in the static pointer.
    EXPECT_EQ(TorvixerEngine::INSTANCE, nullptr);
}

TEST_F(Level, SolidsTakeTheirShapeFromTheirTypeAndUnusableOnesAreSkipped) {
    level.solids = {TestLevel::solid("circle", {64, -32, 64, 0}), TestLevel::solid("edge", {0, 0, 64, 0}, 90),
                    TestLevel::solid("anything", {0, 0, 10, 10}, 45)};
    // Sizes that are zero, negative, tiny or huge, and values that are not finite, must be dropped
    // before Box2D gets them. Each sits alone in its object, so that object ends up with no body
    // at all.
    for (const std::string& unusable :
         {TestLevel::solid("box", {0, 0, 10, 0}), TestLevel::solid("box", {0, 0, -10, 10}),
          TestLevel::solid("box", {0, 0, 1e-4f, 1e-4f}), TestLevel::solid("box", {0, 0, 1e30f, 1e30f}),
          TestLevel::solid("circle", {NAN, 0, 10, 10}), TestLevel::solid("edge", {0, 0, 10, 0}, INFINITY)}) {
        level.objects.push_back(TestLevel::object("dynamic", {unusable}));
    }
    level.install();

    const TestRace race(GAME_MODE_PRACTICE);

    const auto bodies = bodiesOf(race);
    ASSERT_EQ(bodies.size(), 3);
    // A metre is 32 points: width 64 gives radius 32 points, or 1, and (64, -32) becomes (2, -1).
    // The circle's height of 0 does not matter.
    EXPECT_EQ(bodies[0]->GetFixtureList()->GetShape()->m_radius, 1);
    EXPECT_EQ(bodies[0]->GetPosition(), b2Vec2(2, -1));
    // An edge has its rotation worked into its end points: half of 64 points, turned by 90
    // degrees, ends at y = 1. The last solid keeps its 45 degrees as the body's angle instead.
    EXPECT_FLOAT_EQ(dynamic_cast<b2EdgeShape&>(*bodies[1]->GetFixtureList()->GetShape()).m_vertex2.y, 1);
    EXPECT_FLOAT_EQ(bodies[2]->GetAngle(), b2_pi / 4);
}

TEST_F(Level, ALoosePropIsPushedAlongWithItsArtwork) {
    const Point place = level.grid[0] + Point{150, 0};
    level.objects = {TestLevel::object("dynamic", {circleAt(place)}, "cone", place + Point{3, 4})};
    level.install();
    const TestRace race(GAME_MODE_PRACTICE);

    runFrames(330);

    b2Body* const body = bodiesOf(race).at(0);
    const Point pushedTo = Box2DUtil::toPoints(body->GetPosition());
    EXPECT_GT(pushedTo.x, place.x + 20);
    // The artwork starts (3, 4) away from the body, and that offset has to hold wherever the body
    // is pushed.
    EXPECT_EQ(Box2DUtil::objectOf(body)->sprite->position(), pushedTo + (Point{3, 4}));
}

TEST_F(Level, ArtworkFromAnotherSheetBelongsToItsObjectButIsNotShown) {
    writeWritableFile("other.png", makePng(8, 8));
    writeWritableFile("other.plist", R"(<plist><dict><key>frames</key><dict>
        <key>pebble.png</key><dict><key>rect</key><string>{{0,0},{8,8}}</string></dict>
        </dict></dict></plist>)");
    // Frames are looked up by name in the shared cache, so "pebble" can be found although it is
    // not on the level's own sheet.
    FrameCache::shared().loadSheet(Files::writablePath("other.plist"));
    level.objects = {TestLevel::object("dynamic", {circleAt({0, 0})}, "pebble")};
    level.install();

    const TestRace race(GAME_MODE_PRACTICE);

    const ArtworkSprite* const artwork = Box2DUtil::objectOf(bodiesOf(race).at(0))->sprite;
    ASSERT_NE(artwork, nullptr);
    // The object still has its sprite, so code that moves it needs no special case; without a
    // parent it is simply not drawn.
    EXPECT_EQ(artwork->parent(), nullptr);
}

TEST_F(Level, WithoutForegroundObjectsOnlyThoseWithoutArtworkHaveBodies) {
    LevelUtil::FOREGROUND_OBJECTS = false;
    level.objects = {TestLevel::object("tree", {circleAt({0, 0})}, "cone"),
                     TestLevel::object("surface_wood", {circleAt({0, 0}), circleAt({50, 0})})};
    level.install();

    const TestRace race(GAME_MODE_PRACTICE);

    const auto bodies = bodiesOf(race);
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_TRUE(bodies[0]->GetFixtureList()->IsSensor());
    // Both circles belong to one object, whose body pointer names the one made last.
    EXPECT_EQ(Box2DUtil::objectOf(bodies[0])->body, bodies[1]);
}

TEST_F(Level, SlowPhysicsGivesUpOneUnseenPropAtATimeWithAllItsBodies) {
    /// Box2D asks it, inside the step, about every touching contact.
    struct SlowSolver : b2ContactListener {
        // Each touching contact costs 4 ms of game time, which makes the physics step look slow
        // without any real waiting. The listener is declared before the race and so outlives it,
        // as Box2D keeps only a pointer to it.
        void PreSolve(b2Contact*, const b2Manifold*) override { Clock::advance(0.004); }
    } slowSolver;
    const Point inView = level.grid[0] + Point{0, 100};
    // This circle stands right beside the first grid place to give the solver a contact to report.
    level.solids = {circleAt(level.grid[0] + Point{39, 0})};
    level.objects = {TestLevel::object("dynamic", {circleAt(inView)}, "cone", inView),
                     TestLevel::object("dynamic", {circleAt({0, 0}), circleAt({50, 0})}, "cone"),
                     TestLevel::object("dynamic", {circleAt({100, 0})})};
    level.install();
    const TestRace race(GAME_MODE_PRACTICE);
    race->world().SetContactListener(&slowSolver);

    // There are five bodies at first: the solid, the prop in view, a prop with two and one without
    // artwork. Stopping at the first loss and finding three shows that both bodies of one prop
    // went together, and that the next prop had to wait its turn.
    ASSERT_TRUE(race.runUntil([&] { return bodiesOf(race).size() < 5; }));
    EXPECT_EQ(bodiesOf(race).size(), 3);
    runFrames(60);

    EXPECT_EQ(bodiesOf(race).size(), 2);
}

}  // namespace
}  // namespace torvixer
