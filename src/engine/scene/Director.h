#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace torvixer {

struct Transition {
    enum class Kind { None, Fade, CrossFade };

    Kind kind = Kind::None;
    float seconds = 0;

    /// Through black.
    static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
    static constexpr Transition crossFade(float seconds) { return {Kind::CrossFade, seconds}; }
};

/// How long frames took to update and draw; the wait for the next frame does not count.
struct FrameStatistics {
    int frames = 0;
    float lastMs = 0;
    float meanMs = 0;
};

/// Keeps the stack of scenes and runs the frames of the one on top. Scene changes may be asked for at any
/// time and take effect after the frame's updates.
class Director {
public:
    static Director& shared();

    /// Fixes the content scale at 1 or 2. Otherwise it is 2 on a surface at least 640 pixels high.
    void setContentScale(int scale) { fixedScale_ = scale; }
    /// The size of the drawing surface in pixels.
    void setSurface(int width, int height);
    bool hasSurface() const { return surface_.width > 0; }
    /// Pixels per point. Any thread may ask.
    int contentScale() const { return contentScale_; }
    /// In points.
    Size windowSize() const { return {surface_.width / contentScale_, surface_.height / contentScale_}; }

    /// Also runs the first scene. A null scene is ignored, here and by replace().
    void push(ScenePtr scene);
    /// The last scene is never popped.
    void pop();
    void replace(ScenePtr scene, Transition transition = {});
    /// Drops every scene at once. For the end of the program, while the graphics context still exists.
    void clear();

    Scene* runningScene() const { return running_.get(); }
    int depth() const { return static_cast<int>(stack_.size()); }
    /// The running scene has finished appearing and no change is waiting.
    bool isSettled() const { return running_ && !waiting_ && !outgoing_; }

    /// Updates, changes scene if asked to, and draws. The shell calls it once per frameInterval().
    void frame();
    /// Only draws; safe from inside an update.
    void draw();
    /// Whether frames are drawn at all; long scripted runs switch it off.
    void setDrawing(bool drawing) { drawing_ = drawing; }

    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    /// While paused, frames only draw; the time away is never passed to the scene.
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }

    const FrameStatistics& statistics() const { return statistics_; }
    /// Clears the count and the mean.
    void restartStatistics() { statistics_ = {.lastMs = statistics_.lastMs}; }
    void clearStatistics() { statistics_ = {}; }

private:
    void advanceTransition(float dt);
    void changeScene();
    void drawTransition(Renderer& renderer);
    void count(float workMs);

    Size surface_;
    int fixedScale_ = 0;
    std::atomic<int> contentScale_ = 1;

    std::vector<ScenePtr> stack_;
    ScenePtr running_;
    /// Set while the top of the stack has yet to be brought on stage.
    std::optional<Transition> waiting_;
    /// The scene that a transition is leaving.
    ScenePtr outgoing_;
    Transition transition_;
    float transitionElapsed_ = 0;

    double frameInterval_ = 1.0 / 60;
    std::optional<double> lastFrameTime_;
    bool paused_ = false;
    bool drawing_ = true;
    FrameStatistics statistics_;
};

}  // namespace torvixer
