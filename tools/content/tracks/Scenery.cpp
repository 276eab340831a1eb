/*
 * Fills the surroundings of a track with pieces, in an order that decides who gets the ground.
 * Patches are laid first, then the track's own pieces go down unchecked, and then the location's
 * rules run one after another. A rule draws a candidate, gives it a position and an angle, and
 * keeps it only if its discs clear the ground already taken, the patch outlines and the road.
 * Marks on the road skip those checks. One random generator serves all of it, so an added or moved
 * draw changes what follows for the same seed.
 */
#include "content/tracks/Scenery.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/kit/Random.h"
#include "content/tracks/Patches.h"
#include "content/tracks/Track.h"

namespace torvixer::content {
namespace {

using Place = SceneryRule::Place;

// Tries for each group, and for each piece wanted in a patch.
constexpr int kAttempts = 14;
constexpr double kProbeSpacing = 60;
/// How far from the road the camera shows something.
constexpr double kSightDistance = 420;
/// The middle of the grid, from the finish line.
constexpr double kGridMiddle = -230;
constexpr double kRowStep = 4;
// Radians, about 4 degrees to either side.
constexpr double kUprightWobble = 0.07;

struct Disc {
    MapPoint centre;
    double radius = 0;
};

/// A piece that is looking for a place.
struct Candidate {
    Piece piece;
    MapPoint size;

    /// The ground it covers: discs along its longer side.
    std::vector<Disc> footprint() const {
        // A piece of 200 by 60 gets radius 30 and reach 70, so 5 steps: six discs, 28 apart, from
        // -70 to 70 along its axis.
        const double radius = std::min(size.x, size.y) / 2;
        const double reach = std::max(size.x, size.y) / 2 - radius;
        const MapPoint axis = MapPoint::towards(piece.angle + (size.x < size.y ? kHalfTurn / 2 : 0));
        // At least one step, because the loop divides by it; a square piece has no reach and gets
        // two discs on the same spot.
        const int steps = std::max(1, static_cast<int>(std::ceil(2 * reach / radius)));
        std::vector<Disc> discs;
        for (int step = 0; step <= steps; ++step) {
            discs.push_back({piece.position + axis * (reach * (2.0 * step / steps - 1)), radius});
        }
        return discs;
    }

    /// `across` and `down` are -1 or 1.
    MapPoint corner(int across, int down) const {
        const MapPoint axis = MapPoint::towards(piece.angle);
        return piece.position + axis * (across * size.x / 2) + axis.right() * (down * size.y / 2);
    }
};

/// Carries out a location's rules in order; each piece keeps off the road and off those before it.
class Planter {
public:
    // Keeps references to all four, so they must outlive the planter. The scenery's patches must
    // be in place before a rule is followed, as fits() tests against them.
    Planter(const Track& forTrack, const Drawings& withDrawings, Scenery& into, Random& withRandom)
        : track(forTrack), drawings(withDrawings), scenery(into), random(withRandom) {}

    void addByHand(const Source& entry);
    void follow(const SceneryRule& next);

private:
    Candidate pick();
    void turn(Candidate& candidate, double facingRoad);
    void setBeside(Candidate& candidate, double distance, int side, double gap);
    bool keepsOffRoad(const Candidate& candidate) const;
    bool keepsToItsPatch(const Disc& disc) const;
    bool fits(const Candidate& candidate) const;
    void add(const Candidate& candidate);
    bool tryToAdd(const Candidate& candidate);

    bool addRow(double middle, int side);
    bool addCluster(double distance, int side);
    void addLandmark();
    void addToPatch(const Patch& patch);
    void addToRoad(double distance);
    void addGroup(int index);

    double anyGap() { return random.between(rule->gap.low, rule->gap.high); }
    MapPoint anyDirection() { return MapPoint::towards(random.unit() * kFullTurn); }

    const Track& track;
    const Drawings& drawings;
    Scenery& scenery;
    Random& random;
    // Null until follow() sets it, so addByHand() must not call anything that reads it.
    const SceneryRule* rule = nullptr;
    // The discs of each piece that went through add(). They are never removed, so an earlier rule
    // wins the ground.
    std::vector<Disc> taken;
};

void Planter::addByHand(const Source& entry) {
    entry.allowOnly({"drawing", "position", "angle", "height"});
    const Point position = entry["position"].point();
    const Piece piece{.drawing = drawings.checked(entry["drawing"]),
                      .position = {position.x, position.y},
                      .angle = entry["angle"].number(0) * kHalfTurn / 180,
                      .height = entry["height"].number(0)};
    const Size size = drawings.pieceSize(piece.drawing);
    // No fits() here: the piece stays where the track puts it, even on the road, and later pieces
    // must make way.
    add({piece, {size.width, size.height}});
}

void Planter::follow(const SceneryRule& next) {
    rule = &next;
    switch (rule->place) {
        case Place::Start:
            for (const int side : {kLeft, kRight}) addRow(kGridMiddle, side);
            break;
        case Place::Landmark:
            for (int index = 0; index < rule->groups; ++index) addLandmark();
            break;
        case Place::Bend:
            // The outside of the bend. The result is ignored, so a bend whose middle piece finds
            // no room stays bare.
            for (const Bend& bend : track.road.bends()) addRow(bend.apex(), -bend.inside());
            break;
        case Place::Patch:
            for (const Patch& patch : scenery.patches) {
                // Patches may share a name, and each of them gets the rule's full count.
                if (patch.rule->name == rule->patch) addToPatch(patch);
            }
            break;
        case Place::Row:
        case Place::Cluster:
        case Place::Road:
            for (int index = 0; index < rule->groups; ++index) addGroup(index);
    }
}

Candidate Planter::pick() {
    const std::string& drawing = rule->drawings[random.below(rule->drawings.size())];
    const double scale = rule->scales[random.below(rule->scales.size())];
    // Scaled to map points here, so that spacing and footprints need not look at the scale again.
    // Position and angle are left for the caller.
    const Size size = drawings.pieceSize(drawing);
    const Piece piece{drawing, scale, {}, 0, rule->height, rule->under, rule->height > 0};
    return {piece, MapPoint{size.width, size.height} * scale};
}

// `facingRoad` counts only for rules that turn to the road. Clusters pass the neighbour's angle
// instead and patches their own, so that their pieces line up.
void Planter::turn(Candidate& candidate, double facingRoad) {
    switch (rule->turn) {
        case SceneryRule::Turn::Road: candidate.piece.angle = facingRoad; break;
        case SceneryRule::Turn::Random: candidate.piece.angle = random.unit() * kFullTurn; break;
        case SceneryRule::Turn::Upright: candidate.piece.angle = random.between(-1, 1) * kUprightWobble;
    }
}

/// A piece that faces the road has the bottom of its drawing towards it.
void Planter::setBeside(Candidate& candidate, double distance, int side, double gap) {
    const Station station = track.road.at(distance);
    const MapPoint size = candidate.size;
    // A piece that faces the road reaches towards it by half its height; one at another angle may
    // do so by half its longer side. With a gap of 10, a facing piece 80 high has its centre 80
    // behind the wall: 30 + 10 + 40.
    const double depth = rule->turn == SceneryRule::Turn::Road ? size.y : std::max(size.x, size.y);
    candidate.piece.position = station.wall(side, kBarrierDepth + gap + depth / 2);
    // On the left a drawing turned along the road already has its bottom towards it; on the right
    // it needs half a turn.
    turn(candidate, station.forward.angle() + (side == kRight ? kHalfTurn : 0));
}

bool Planter::keepsOffRoad(const Candidate& candidate) const {
    const bool isInPatch = rule->place == SceneryRule::Place::Patch;
    // Rows and clusters start from a gap that setBeside() applied, so only a negative one matters
    // here, while a patch's pieces get theirs from this test. A lowest gap of 20 asks for 28 in a
    // row but 48 in a patch; -10 asks for 18 in both.
    const double least = kBarrierDepth + (isInPatch ? rule->gap.low : std::min(0.f, rule->gap.low)) - 2;
    for (const Disc& disc : candidate.footprint()) {
        if (track.clearance(disc.centre) - disc.radius < least) return false;
    }
    if (rule->turn != SceneryRule::Turn::Road) return true;
    // The discs leave out the corners of the drawing, which a facing piece could push into the
    // barrier. They may go half a barrier deeper: 13 where the discs need 28.
    for (const int across : {-1, 1}) {
        for (const int down : {-1, 1}) {
            if (track.clearance(candidate.corner(across, down)) < least - kBarrierDepth / 2) return false;
        }
    }
    return true;
}

bool Planter::keepsToItsPatch(const Disc& disc) const {
    return std::ranges::all_of(scenery.patches, [&](const Patch& patch) {
        // Spares distant patches the outline tests, on the assumption that an outline stays within
        // 1.5 times its radius. Patches without a name do not restrict pieces at all.
        const bool isFar = (patch.centre - disc.centre).length() > 1.5 * patch.radius + disc.radius;
        if (patch.rule->name.empty() || isFar) return true;
        // A disc may not straddle an outline, not even that of its own patch. Beyond that, only a
        // rule that names the patch may plant inside it.
        if (distanceTo(patch.outline, disc.centre) < disc.radius) return false;
        return patch.rule->name == rule->patch || !encloses(patch.outline, disc.centre);
    });
}

bool Planter::fits(const Candidate& candidate) const {
    // A negative space lets pieces overlap by that much, plus one point of grace. With -12, two
    // discs of radius 30 touch only when their centres are less than 47 apart.
    const double overlap = std::max(0.0, -rule->space) + 1;
    for (const Disc& disc : candidate.footprint()) {
        const auto touches = [&](const Disc& other) {
            return (other.centre - disc.centre).length() < other.radius + disc.radius - overlap;
        };
        if (std::ranges::any_of(taken, touches) || !keepsToItsPatch(disc)) return false;
    }
    return keepsOffRoad(candidate);
}

void Planter::add(const Candidate& candidate) {
    scenery.pieces.push_back(candidate.piece);
    for (const Disc& disc : candidate.footprint()) taken.push_back(disc);
}

bool Planter::tryToAdd(const Candidate& candidate) {
    if (!fits(candidate)) return false;
    add(candidate);
    return true;
}

/// Grows from the middle to both ends, until the row is complete or something is in the way.
bool Planter::addRow(double middle, int side) {
    // One gap for the whole row keeps it parallel to the wall.
    const double gap = anyGap();
    Candidate first = pick();
    setBeside(first, middle, side, gap);
    if (!tryToAdd(first)) return false;
    for (const int direction : {1, -1}) {
        Candidate last = first;
        double distance = middle;
        // The middle piece counts as one: a count of 6 leaves 3 ahead and 2 behind, a count of 5
        // leaves 2 and 2.
        for (int left = (direction > 0 ? rule->count : rule->count - 1) / 2; left > 0; --left) {
            Candidate next = pick();
            const double apart = (last.size.x + next.size.x) / 2 + rule->space;
            // Measured straight from piece to piece rather than along the road, so the spacing
            // also holds round a bend, where the row is longer or shorter than the centre line.
            do {
                distance += direction * kRowStep;
                setBeside(next, distance, side, gap);
            } while ((next.piece.position - last.piece.position).length() < apart);
            // Ends this direction only. A short row still succeeds, and addGroup() does not try
            // again.
            if (!tryToAdd(next)) break;
            last = next;
        }
    }
    return true;
}

/// Each further piece nestles against one that is already there.
bool Planter::addCluster(double distance, int side) {
    std::vector<Candidate> members{pick()};
    setBeside(members[0], distance, side, anyGap());
    if (!tryToAdd(members[0])) return false;
    for (int attempt = 0; attempt < rule->count * 5 && std::ssize(members) < rule->count; ++attempt) {
        // Adding to `members` may move its contents, so this reference must be used up before
        // push_back().
        const Candidate& neighbour = members[random.below(members.size())];
        Candidate next = pick();
        const double apart = (neighbour.size.x + next.size.x) / 2 + rule->space;
        // Between touching and a quarter more: pieces 40 and 60 wide with no space end up 50 to
        // 62.5 apart.
        next.piece.position = neighbour.piece.position + anyDirection() * (apart * random.between(1, 1.25f));
        turn(next, neighbour.piece.angle);
        if (tryToAdd(next)) members.push_back(next);
    }
    return true;
}

/// Takes the place by the road from which it is in sight for longest.
void Planter::addLandmark() {
    const Loop viewpoints = resampled(track.playerLine, track.road.length() / kProbeSpacing);
    Candidate candidate = pick();
    Candidate best = candidate;
    double bestView = 0;
    for (double distance = 0; distance < track.road.length(); distance += kProbeSpacing) {
        for (const int side : {kLeft, kRight}) {
            setBeside(candidate, distance, side, anyGap());
            double view = 0;
            for (const MapPoint viewpoint : viewpoints) {
                // The window is wider than it is high.
                const MapPoint away = candidate.piece.position - viewpoint;
                // Height differences weigh more: 200 points above count like 320 beside. Half the
                // piece's height is taken off, since a tall one shows sooner.
                const double reach = MapPoint{away.x, away.y * 1.6}.length() - candidate.size.y / 2;
                // Near viewpoints add more than distant ones: a reach of 300 adds 120, and one of
                // 420 or more adds nothing.
                view += std::max(0.0, kSightDistance - reach);
            }
            // The score is compared first, so only places that would win are tested for room. A
            // place that is never in sight cannot win.
            if (view <= bestView || !fits(candidate)) continue;
            best = candidate;
            bestView = view;
        }
    }
    if (bestView == 0) {
        track.source.fail(fmt::format("there is no room for the landmark \"{}\"", best.piece.drawing));
    }
    add(best);
}

void Planter::addToPatch(const Patch& patch) {
    for (int attempt = 0, added = 0; attempt < rule->count * kAttempts && added < rule->count; ++attempt) {
        Candidate candidate = pick();
        const MapPoint direction = anyDirection();
        // The square root spreads the points evenly over the disc; without it they would crowd the
        // centre. The extra fifth reaches bulges of the outline, and what falls outside is dropped
        // below.
        candidate.piece.position = patch.centre + direction * (1.2 * patch.radius * std::sqrt(random.unit()));
        turn(candidate, patch.angle);
        if (encloses(patch.outline, candidate.piece.position) && tryToAdd(candidate)) ++added;
    }
}

/// Marks gather towards one side, and leave the middle of the road calm.
void Planter::addToRoad(double distance) {
    const int side = random.chance(0.5f) ? kLeft : kRight;
    for (int index = 0; index < rule->count; ++index) {
        Candidate candidate = pick();
        const Station station =
            track.road.at(distance + random.between(-1, 1) * candidate.size.x * rule->count / 2);
        // A negative distance lies on the road: a gap of 10 and a height of 30 put the centre 25
        // inside the wall.
        candidate.piece.position = station.wall(side, -anyGap() - candidate.size.y / 2);
        turn(candidate, station.forward.angle());
        // Bypasses add(), so marks may overlap each other and block nothing.
        scenery.pieces.push_back(candidate.piece);
    }
}

/// Each group looks for a place in its own share of the lap, which spreads them evenly.
void Planter::addGroup(int index) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // With 4 groups on a lap of 8000, the group at index 1 looks between 2000 and 4000. If all
        // its attempts fail, it is left out.
        const double distance = track.road.length() * (index + random.unit()) / rule->groups;
        if (rule->place == Place::Road) return addToRoad(distance);
        const int side = random.chance(0.5f) ? kLeft : kRight;
        if (rule->place == Place::Row ? addRow(distance, side) : addCluster(distance, side)) return;
    }
}

}  // namespace

Scenery::Scenery(const Track& track, const Location& location, const std::string& seed) {
    Random random(seed);
    patches = placePatches(track, location, random);
    Planter planter(track, location.drawings, *this, random);
    for (const Source& entry : track.source["pieces"].items()) planter.addByHand(entry);
    for (const SceneryRule& rule : location.scenery) planter.follow(rule);
    // Stable, so pieces of equal height keep the order in which they were added.
    std::ranges::stable_sort(pieces, {}, &Piece::height);
}

}  // namespace torvixer::content
