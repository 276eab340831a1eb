/*
 * Checks the built tracks by racing on them, by measuring their racing lines against walls and
 * props, and by comparing their shapes. The race tests run a TestRace whose runUntil() callback
 * both works the controls, through LevelUtil's button statics, and says when to stop. Control mode
 * and kart are statics too, and are set before the TestRace is made. Level data comes from
 * FileUtil once installBuiltTrack() has put the track in place.
 */
#include <box2d/b2_body.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <numbers>
#include <valarray>

#include "core/data/FileUtil.h"
#include "core/state/TrackInfo.h"
#include "engine/io/Notation.h"
#include "engine/io/PropertyList.h"
#include "race/world/MathUtil.h"
#include "services/TXUserManager.h"
#include "support/BuiltContent.h"
#include "support/TestFiles.h"
#include "support/TestRace.h"

namespace torvixer {
namespace {

// letTheOthersFinish() holds the player only while laps() equals this, so it has to agree with the
// number of laps that the race runs.
constexpr int kLaps = 3;
constexpr float kCrawlingSpeed = 1;  // points per step
constexpr int kLongestCrawl = 180;   // steps
constexpr std::array kSeeds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

std::vector<std::string> builtTracks() {
    std::vector<std::string> tracks;
    for (const std::string_view track : TrackInfo::TRACKS) {
        if (kSampleContentOnly && TrackInfo::locationOf(track) != TrackInfo::kBuiltInLocation) continue;
        tracks.emplace_back(track);
    }
    return tracks;
}

/// Goes by positions, because a kart that pushes against a wall believes that it has speed.
class CrawlWatch {
public:
    explicit CrawlWatch(const KartSprite* watched) : kart(watched) {}

    void step() {
        // The exchange leaves the current position in `last`, which the failure message prints.
        // The first call measures from a default Point, which a single step in a count of 180 can
        // bear.
        const float moved =
            MathUtil::distanceBetweenPoints(std::exchange(last, kart->position()), kart->position());
        // Standing still is no crawl before the lap clock runs, after the finish, or while
        // letTheOthersFinish() has the player's body disabled.
        const bool isRacing = kart->currentLapTime() > 0 && !kart->stopped() && kart->body()->IsEnabled();
        steps = isRacing && moved < kCrawlingSpeed ? steps + 1 : 0;
        // Equality reports a crawl once, on its 181st slow step in a row, however long it goes on.
        if (steps == kLongestCrawl + 1) {
            ADD_FAILURE() << fmt::format("a kart crawls at ({:.0f}, {:.0f}) of the map", last.x, -last.y);
        }
    }

private:
    const KartSprite* kart;
    Point last;
    int steps = 0;
};

/// A race ends soon after the player's finish, so the player waits before the line, out of everyone's way,
/// until the others are home.
void letTheOthersFinish(KartSprite& player, const std::vector<KartSprite*>& karts) {
    // On the last lap, a node without a next one is the last before the line. A disabled Box2D
    // body neither moves nor collides, so the player halts there and the others drive through. The
    // range below skips the first kart, which has to be the player.
    const bool isAboutToFinish = player.laps() == kLaps && !player.positionNode()->nextNode();
    const bool areOthersHome = std::ranges::all_of(karts.begin() + 1, karts.end(), &KartSprite::stopped);
    player.body()->SetEnabled(!isAboutToFinish || areOthersHome);
}

void holdTheThrottle(const KartSprite&) {
    LevelUtil::BUTTON_ACCELERATE_DOWN = true;
}

/// Steers with the keys: along the racing line, and over every boost pad.
class GoodDriver {
public:
    // Reads the pads of the current track, so the track must be installed first and a driver
    // serves for that track only.
    GoodDriver() {
        const auto level = FileUtil::getDictionaryForLevel(LevelUtil::CURRENT_TRACK);
        for (const PropertyList& object : (*level)["world_objects"].items()) {
            if (object["type"].text() != "surface_boost") continue;
            pads.push_back(parseRect(object["solids"].items().front()["frame"].text()).origin());
        }
    }

    void operator()(const KartSprite& kart) const {
        const Point ahead = aimOf(kart) - kart.position();
        const float facing = kart.getRotation() * std::numbers::pi_v<float> / 180;
        const float turn = MathUtil::radianDiff(facing, std::atan2(ahead.y, ahead.x));
        // A positive turn presses left and a negative one right. Within 0.03 radians, about 1.7
        // degrees, neither is pressed, so the kart does not swing from side to side on a straight.
        LevelUtil::BUTTON_LEFT_DOWN = turn > kSteeringSlack;
        LevelUtil::BUTTON_RIGHT_DOWN = turn < -kSteeringSlack;
        holdTheThrottle(kart);
    }

private:
    static constexpr float kSteeringSlack = 0.03f;  // radians
    static constexpr float kNearestAim = 80;
    static constexpr float kStepsAhead = 13;
    static constexpr float kPadAttraction = 200;

    Point aimOf(const KartSprite& kart) const {
        // The faster the kart, the farther ahead it aims: 80 from a standstill, 80 + 13 * 10 = 210
        // at speed 10.
        const Point onLine = kart.positionNode()->positionAhead(kNearestAim + kStepsAhead * kart.speed());
        for (const Point pad : pads) {
            const bool isNear = MathUtil::distanceBetweenPoints(onLine, pad) < kPadAttraction;
            // A pad already passed must not count, or the kart would turn back for it. Of several
            // that qualify, the first in the level's order wins.
            if (isNear && kart.positionNode()->isPointInFront(pad)) return pad;
        }
        return onLine;
    }

    std::vector<Point> pads;
};

// Runs one race until the player stops. The caller chooses the kart class beforehand; a race that
// does not end in time fails the test here, whatever position is returned.
int finishPosition(ControlMode controls, const std::function<void(const KartSprite&)>& drive, int seed) {
    LevelUtil::CONTROL_MODE = controls;
    const TestRace race(GAME_MODE_GLOBARRA, seed);
    EXPECT_TRUE(race.runUntil([&] {
        drive(race.player());
        return race.player().stopped();
    }));
    return race.player().finishPosition();
}

class BuiltTrack : public testing::TestWithParam<std::string> {
protected:
    BuiltTrack() { installBuiltTrack(GetParam()); }

    // Returns void because ASSERT_EQ needs it; a failed assertion leaves only this function, and
    // the caller goes on with the next kart.
    static void raceToTheFinish() {
        const TestRace race(GAME_MODE_GLOBARRA);
        const std::vector<KartSprite*> karts = race->karts();
        ASSERT_EQ(karts.size(), 6);
        std::vector<CrawlWatch> watches(karts.begin(), karts.end());

        const auto stepUntilAllAreHome = [&] {
            holdTheThrottle(race.player());
            // Needed on each step, as it also lets the player go once the others are home; without
            // that the condition below would never hold.
            letTheOthersFinish(race.player(), karts);
            for (CrawlWatch& watch : watches) watch.step();
            return std::ranges::all_of(karts, &KartSprite::stopped);
        };
        EXPECT_TRUE(race.runUntil(stepUntilAllAreHome)) << "a kart never finishes";
    }
};

TEST_P(BuiltTrack, LetsEveryKartFinishWithoutCrawling) {
    LevelUtil::CONTROL_MODE = CONTROL_MODE_AUTO_STEER;
    TXUserManager* record = TXUserManager::sharedManager();
    for (int kartClass = 1; kartClass <= LevelUtil::kKartClasses; ++kartClass) {
        const std::string fastest = TXUserManager::keyForUpgradeLevel(kartClass, LevelUtil::kMaxUpgrade);
        record->addCredits(TXUserManager::costForUpgrade(fastest));
        record->buyUpgrade(fastest);
        for (const int upgrade : {0, LevelUtil::kMaxUpgrade}) {
            SCOPED_TRACE(fmt::format("class {}, upgrade {}", kartClass, upgrade));
            LevelUtil::KART_TYPE = kartClass;
            LevelUtil::KART_UPGRADE = upgrade;
            raceToTheFinish();
        }
    }
}

/// A wall of the level, or a prop that karts can knock about, as the engine makes it from the level's solids.
struct Obstacle {
    Point from;
    Point to;  ///< The same as `from` for a prop.
    float radius = 0;

    // Finds the nearest point of the segment, then takes off the radius. For a wall from (0, 0) to
    // (100, 0) and the point (130, 40), the share 1.3 is clamped to 1 and the distance is 50. A
    // prop has no length, so its share is 0 without a division; inside a prop the result is
    // negative.
    float distanceTo(Point point) const {
        const Point span = to - from;
        const float lengthSquared = span.x * span.x + span.y * span.y;
        const Point offset = point - from;
        const float share =
            lengthSquared > 0 ? std::clamp((offset.x * span.x + offset.y * span.y) / lengthSquared, 0.f, 1.f)
                              : 0;
        return MathUtil::distanceBetweenPoints(point, from + span * share) - radius;
    }
};

std::vector<Obstacle> obstaclesOf(const PropertyList& level) {
    std::vector<Obstacle> obstacles;
    for (const PropertyList& solid : level["solids"].items()) {
        const Rect frame = parseRect(solid["frame"].text());
        // The frame's origin serves as the middle of the wall and its height is ignored: width 100
        // at (50, 0) without rotation runs from (0, 0) to (100, 0).
        const Point half =
            MathUtil::unitVector(radians(parseFloat(solid["rotation"].text()))) * (frame.width / 2);
        obstacles.push_back({frame.origin() - half, frame.origin() + half});
    }
    for (const PropertyList& object : level["world_objects"].items()) {
        if (object["type"].text() != "dynamic") continue;
        for (const PropertyList& solid : object["solids"].items()) {
            const Rect frame = parseRect(solid["frame"].text());
            obstacles.push_back({frame.origin(), frame.origin(), frame.width / 2});
        }
    }
    return obstacles;
}

TEST_P(BuiltTrack, HasLinesThatKeepClearOfWallsAndObstaclesWithEvenlySpacedNodes) {
    // Clearance is measured at the nodes only. As they lie at most 60 apart, a point on the
    // straight between two is within 30 of one of them and keeps at least 30 of room.
    constexpr float kLeastClearance = 60;
    constexpr float kLeastSpacing = 40;
    constexpr float kMostSpacing = 60;
    const auto level = FileUtil::getDictionaryForLevel(GetParam());
    ASSERT_TRUE(level);
    const std::vector<Obstacle> obstacles = obstaclesOf(*level);
    // Without obstacles the room below would stay infinite and the clearance check would prove
    // nothing.
    ASSERT_FALSE(obstacles.empty());
    for (const char* key : {"nodes", "nodes2"}) {
        std::vector<Point> nodes;
        for (const std::string_view piece : split((*level)[key].text(), "|")) {
            const Point point = parsePoint(piece);
            // The nodes' y runs opposite to that of the solids, so it is flipped before the two
            // are compared, and flipped back for messages.
            nodes.push_back({point.x, -point.y});
        }
        ASSERT_GT(nodes.size(), 2) << key;
        // Starting from the last node also checks the gap that closes the loop.
        Point before = nodes.back();
        for (const Point node : nodes) {
            const float spacing = MathUtil::distanceBetweenPoints(before, node);
            EXPECT_TRUE(spacing >= kLeastSpacing && spacing <= kMostSpacing) << fmt::format(
                "{}: {:.0f} between the nodes at ({:.0f}, {:.0f}) and ({:.0f}, {:.0f}) of the map", key,
                spacing, before.x, -before.y, node.x, -node.y);
            before = node;
            float room = std::numeric_limits<float>::infinity();
            for (const Obstacle& obstacle : obstacles) room = std::min(room, obstacle.distanceTo(node));
            EXPECT_GE(room, kLeastClearance)
                << fmt::format("{}: the node at ({:.0f}, {:.0f}) of the map", key, node.x, -node.y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, BuiltTrack, testing::ValuesIn(builtTracks()),
                         [](const auto& track) { return track.param; });

TEST_P(BuiltTrack, CanBeWonInEveryClassBySteeringWell) {
    const GoodDriver driver;
    for (int kartClass = 1; kartClass <= LevelUtil::kKartClasses; ++kartClass) {
        LevelUtil::KART_TYPE = kartClass;
        const auto wins = [&](int seed) { return finishPosition(CONTROL_MODE_MANUAL, driver, seed) == 1; };
        EXPECT_TRUE(std::ranges::any_of(kSeeds, wins)) << "class " << kartClass;
    }
}

TEST(DemandingTrack, IsNotAlwaysWonByTheThrottleAlone) {
    installBuiltTrack("at3");
    LevelUtil::KART_TYPE = 2;
    const auto wins = [](int seed) {
        return finishPosition(CONTROL_MODE_AUTO_STEER, holdTheThrottle, seed) == 1;
    };
    // One lost race among the seeds is enough, and the search stops there.
    EXPECT_FALSE(std::ranges::all_of(kSeeds, wins));
}

/// The strengths of the harmonics of a track's centre line, which no turn, size or starting place changes.
/// Mirroring the track, or driving it the other way, only puts them in the opposite order.
std::valarray<double> harmonicsOf(const std::string& trackId) {
    installBuiltTrack(trackId);
    const std::string line((*FileUtil::getDictionaryForLevel(trackId))["nodes_map"].text());
    const std::vector<std::string_view> points = split(line, "|");
    // Harmonic 0 is left out: it is the plain sum of the points and holds only where the track
    // lies.
    std::valarray<double> strengths(points.size() - 1);
    for (std::size_t harmonic = 1; harmonic < points.size(); ++harmonic) {
        std::complex<double> sum;
        for (std::size_t index = 0; index < points.size(); ++index) {
            const Point point = parsePoint(points[index]);
            const double phase = 2 * std::numbers::pi * harmonic * index / points.size();
            // Turning the track or starting at another point only turns each sum in the complex
            // plane, which the absolute value below removes; the final division removes the size.
            sum += std::complex<double>(point.x, point.y) * std::polar(1.0, phase);
        }
        strengths[harmonic - 1] = std::abs(sum);
    }
    return strengths / std::sqrt((strengths * strengths).sum());
}

TEST(BuiltTracks, DifferInShapeHoweverTheyAreTurnedMirroredOrDriven) {
    constexpr double kLeastDifference = 0.03;  // of a track's radius
    std::map<std::string, std::valarray<double>> earlier;
    for (const std::string& track : builtTracks()) {
        // A square driven one way gives the strengths 0, 0, 1 and driven the other way 1, 0, 0;
        // the reversal brings both to the second form.
        std::valarray<double> shape = harmonicsOf(track);
        // The stronger of the two plain circles goes first.
        if (shape[0] < shape[shape.size() - 1]) std::ranges::reverse(shape);
        for (const auto& [other, otherShape] : earlier) {
            // The shapes have unit length, so 0 means the same shape. Subtracting valarrays needs
            // equal lengths, so the tracks must have equally many points in nodes_map.
            const double difference = std::sqrt(std::pow(shape - otherShape, 2.0).sum());
            EXPECT_GT(difference, kLeastDifference) << track << " is shaped like " << other;
        }
        earlier.emplace(track, shape);
    }
}

}  // namespace
}  // namespace torvixer
