/*
 * Writes an element's animation as one text, with keyframes separated by "|". poseOfEveryFrame
 * expands the few poses of the source into one for each frame, completing each pose with nextPose
 * and filling the gaps through eased and between. keyframesOf then adds the element's position and
 * resting scale and formats the result.
 */
#include "content/menus/Keyframes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace torvixer::content {

namespace {

struct Pose {
    int frame = 0;
    Point move;
    Point scale{1, 1};
    float rotation = 0;
    float opacity = 1;
};

// Maps 0 to 0 and 1 to 1 for each name, so a move ends on its pose. Only "back" leaves that range
// on the way: at t = 0.5 it gives 1 - 0.3625 + 0.475 = 1.1125.
float eased(const Source& ease, float t) {
    constexpr float kOvershoot = 1.9f;
    const std::string name = ease.text("smooth");
    const float left = 1 - t;
    if (name == "linear") return t;
    if (name == "in") return t * t;
    if (name == "out") return 1 - left * left * left;
    if (name == "smooth") return t * t * (3 - 2 * t);
    if (name == "back") return 1 - (kOvershoot + 1) * left * left * left + kOvershoot * left * left;
    ease.fail(R"(expected "linear", "in", "out", "smooth" or "back")");
}

/// What a pose leaves out stays as it was.
Pose nextPose(Pose pose, const Source& source, int delay) {
    source.allowOnly({"frame", "move", "scale", "rotation", "opacity", "ease"});
    const int frame = source["frame"].integer() + delay;
    // The pose before the first has frame 0, so this enforces both a start at 1 or later and a
    // rising order.
    if (frame <= pose.frame) source["frame"].fail("frames count up from 1");
    pose.frame = frame;
    pose.move = source["move"].point(pose.move);
    if (const Source scale = source["scale"]) {
        pose.scale = scale.isList() ? scale.point() : Point{1, 1} * static_cast<float>(scale.number());
    }
    pose.rotation = static_cast<float>(source["rotation"].number(pose.rotation));
    pose.opacity = static_cast<float>(source["opacity"].number(pose.opacity));
    return pose;
}

Pose between(const Pose& from, const Pose& to, float share) {
    return {.move = from.move + (to.move - from.move) * share,
            .scale = from.scale + (to.scale - from.scale) * share,
            .rotation = std::lerp(from.rotation, to.rotation, share),
            .opacity = std::clamp(std::lerp(from.opacity, to.opacity, share), 0.f, 1.f)};
}

std::vector<Pose> poseOfEveryFrame(const Element& element) {
    const int delay = element["stagger"].integer(0) * element.repetitionIndex();
    std::vector<Pose> frames;
    Pose from;
    for (const Source& source : element["poses"].items()) {
        const Pose to = nextPose(from, source, delay);
        for (int frame = from.frame + 1; frame <= to.frame; ++frame) {
            const float t =
                static_cast<float>(frame - from.frame) / static_cast<float>(to.frame - from.frame);
            // Before the first pose there is nothing to ease from, so it is held from frame 1.
            // That is how a stagger waits: with a delay of 4, a first pose at frame 1 fills frames
            // 1 to 5.
            frames.push_back(from.frame == 0 ? to : between(from, to, eased(source["ease"], t)));
        }
        from = to;
    }
    return frames;
}

}  // namespace

std::string keyframesOf(const Element& element, Size scale) {
    std::string track;
    std::string previous;
    for (const Pose& pose : poseOfEveryFrame(element)) {
        const Point at = element.position() + pose.move;
        const std::string keyframe =
            fmt::format("{:.1f},{:.1f},{:.3f},{:.3f},{:.1f},{}", at.x, at.y, pose.scale.x * scale.width,
                        pose.scale.y * scale.height, pose.rotation, std::lround(pose.opacity * 255));
        if (!track.empty()) track += '|';
        // "n" repeats the keyframe before it. The formatted texts are compared, so changes too
        // small to be printed count as none.
        track += keyframe == previous ? "n" : keyframe;
        // Keeps the full keyframe even when "n" was written, so a long rest becomes a run of "n".
        previous = keyframe;
    }
    return track;
}

}  // namespace torvixer::content
