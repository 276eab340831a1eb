#pragma once

#include <array>
#include <limits>

#include "core/state/LevelUtil.h"
#include "engine/scene/Random.h"
#include "race/kart/AbstractKartSprite.h"
#include "race/kart/EngineSound.h"
#include "race/kart/KartDefinition.h"
#include "race/kart/LapFlags.h"
#include "race/kart/TargetTimes.h"
#include "race/world/TrackLine.h"

class b2Body;

namespace torvixer {

/// One racing kart, the player's or a computer driver's. Box2D only moves its body and resolves collisions:
/// every step the kart reads the body's velocity, works out speed, heading, grip and drag by a model of its
/// own, and writes a new velocity back. Speeds are level points per step and times are steps, sixty to the
/// second.
///
/// The class is spread over KartSprite.cpp (the step), KartDriving.cpp (the model), KartLine.cpp (following a
/// line), KartAI.cpp (the computer driver) and KartLaps.cpp (progress, times and the ghost).
class KartSprite : public AbstractKartSprite {
public:
    static constexpr int kNoBestLap = std::numeric_limits<int>::max();

    /// What the race's achievements count.
    struct Statistics {
        int fastFrames = 0;
        int kartHits = 0;
        int wallHits = 0;
        int driftFrames = 0;
    };

    /// The kart's world object stores these two before every step.
    float surfaceGrip = 1;
    bool onSlope = false;
    bool playsSounds = false;
    Statistics statistics;
    LapFlags lapFlags;

    bool init() override;
    /// One race step. The kart's world object calls it, not the engine.
    void update(float dt) override;
    bool isRacingKart() const override { return true; }
    /// Silences the kart and takes it out of the scene, which frees it.
    void die();

    /// The definition must outlive the kart.
    void applySetup(const AbstractKartDefinition* definition);
    /// The steps to stand on the grid.
    void setWait(int steps) { _start.wait = steps; }
    /// Moves the body to the kart and holds it there until the wait is over.
    void setBody(b2Body* body);
    b2Body* body() const { return _body; }

    void setSurface(const char* name) { _surface = name; }
    /// The name of the surface that was touched last; null before the first.
    const char* surface() const { return _surface; }
    void onWallGrind();
    /// Computer drivers get no boost.
    void triggerBoost();

    /// Throttle and brake are clamped to 0..1 and steering to -1..1, positive clockwise.
    void setThrottleRatio(float ratio);
    void setBrakeRatio(float ratio);
    void setSteeringRatio(float ratio);
    float throttleRatio() const { return _inputs.throttleRatio; }
    float brakeRatio() const { return _inputs.brakeRatio; }
    float steeringRatio() const { return _inputs.steeringRatio; }

    /// Never negative, even while reversing.
    float speed() const;
    void setSpeed(float speed);
    float topSpeed() const { return _tuning.topSpeed; }
    float speedRatio() const { return _motion.speedRatio; }
    float driftRatio() const { return _motion.driftRatio; }
    /// Of travel: degrees, counter-clockwise from +x.
    float direction() const { return _motion.direction; }
    int boostCount() const { return _boostFrames; }
    int lostGripCount() const { return _motion.lostGripCount; }
    float lostGripRatio() const;

    /// `snap` also puts the kart on the node, facing along the line.
    void setTargetNode(TrackNode* node, bool snap = false);
    TrackNode* targetNode() const { return _line.targetNode; }
    void selectFirstNode() { setTargetNode(_line.targetNode->first()); }
    void selectNextNode() { setTargetNode(_line.targetNode->nextOrFirst()); }
    /// How far to the right of its line the kart aims, in points.
    void setOffset(float offset) { _line.offset = offset; }

    /// From 0, which hands the kart to the player, to 1.
    void setAI(float skill);
    /// Above 0 the driver adjusts its skill during the race to keep to the schedule of that level.
    void setDynamicAI(float level);
    float ai() const { return _driver.skill; }

    /// Starts measuring progress at the first node of that node's line.
    void setPositionNode(TrackNode* node);
    /// The next node to cross.
    TrackNode* positionNode() const { return _progress.positionNode; }
    /// Steps back from the first node to the last.
    void selectLastPositionNode();
    int nodesTraversed() const { return _progress.nodesTraversed; }
    bool hasPassedFirstNode() const { return _progress.passedFirstNode; }
    void setMaxLaps(int laps) { _progress.maxLaps = laps; }
    /// The number of the lap being driven, from 1.
    int laps() const { return _progress.laps; }
    /// Restarts the lap count only.
    void reset() { _progress.laps = 1; }
    /// The kart has finished, and drives on by itself.
    bool stopped() const { return _progress.stopped; }
    /// Before the finish, the present position in the race.
    int finishPosition() const;

    void setTimeShouldStartAfterPassingFirstNode(bool flyingStart) {
        _clock.timeStartsAfterFirstNode = flyingStart;
    }
    int currentLapTime() const { return _clock.lapTime; }
    /// 0 for a lap that has not been completed.
    int lapTime(int lap) const;
    int bestLapTime() const { return _clock.bestLap; }
    /// Includes the wait on the grid.
    int totalLapTime() const { return _clock.completedLapsTime + _clock.lapTime + _start.wait; }

    void setRecordGhost(bool record) { _ghost.recording = record; }
    /// A whole lap has been recorded; recording goes on once it has been taken.
    bool isGhostFull() const { return _ghost.full; }
    int currentGhostTime() const { return _ghost.time; }
    GhostPath removeGhost();

private:
    struct Motion {
        float speed = 0;            // along `direction`; negative while reversing
        float direction = 0;        // degrees
        float directionChange = 0;  // degrees in the last step
        float heading = 0;          // radians: the facing plus this step's manual steering
        float speedRatio = 0;
        float slide = 0;  // loss of grip, 0 to 1
        float driftRatio = 0;
        int lostGripCount = 0;  // steps in a row that asked for more turn than the tyres had
        float steeringCosine = 0;
        bool reversing = false;
        bool wallGrinding = false;
    };

    struct Inputs {
        float throttleRatio = 0;
        float brakeRatio = 0;
        float steeringRatio = 0;
        int steeringRamp = 0;
        ControlMode controlMode = CONTROL_MODE_AUTO_STEER;
    };

    struct Start {
        int wait = 0;
        int waitCounter = 0;
        int frameCount = 0;
    };

    struct Effects {
        bool showDriftFire = true;
        int appliedOptimisation = 0;
        bool skidSoundPlaying = false;
    };

    struct Line {
        TrackNode* targetNode = nullptr;
        float distanceToTarget = 0;  // when that node was selected
        Point targetPoint;
        float offset = 0;
        float smoothedOffset = 0;
        float maxCurvature = 0;  // radians; the sharpest bend met so far
    };

    struct Driver {
        float skill = 0;
        float aiThrottleStep = 0;
        float aiThrottleRelease = 0;
        float aiBrakeStep = 0;
        int aiGripLossLimit = 0;  // steps of lost grip that are tolerated
        float aiSlopeSpeedRatio = 0;
        int weakestAIFrames = 0;
    };

    struct Schedule {
        float dynamicAI = 0;  // from the slow reference race to the fast one; 0 keeps no schedule
        CheckpointTimes targetTimes{};
        int checkpointIndex = 0;
        int lastTime = 0;
        int lastGap = 0;  // positive: behind the target
        float gapTrend = 0;
    };

    struct Progress {
        TrackNode* positionNode = nullptr;
        int totalNodes = 0;
        int nodesTraversed = 0;
        bool passedFirstNode = false;
        int laps = 1;
        int maxLaps = 1;
        bool stopped = false;
        int finishPosition = 0;
    };

    struct LapClock {
        bool timeStartsAfterFirstNode = false;
        int lapTime = 0;
        int completedLapsTime = 0;
        int bestLap = kNoBestLap;
        std::array<int, 128> lapTimes{};  // by lap number
    };

    struct Ghost {
        bool recording = false;
        bool full = false;
        int time = 0;
        GhostPath path;
    };

    /// Radians, as they stand before this step's thrust.
    struct Angles {
        float target;
        float travel;
        float travelToTarget;
        float travelToFacing;
    };

    void followOptimisationLevel();
    bool waitOnTheGrid(float dt);
    void updateEffects();
    void updateEngineSound(float dt);

    static float radianDiff(float a, float b);
    void steerManually();
    void drive();
    void readSpeedFromBody();
    Angles anglesOfThisStep() const;
    float thrust() const;
    float applyThrust(const Angles& angles);
    void applyBrakes();
    float turnLimit() const;
    float turnWithinGrip(const Angles& angles, float travel);
    void updateGrip(bool turnWasLimited);
    float wobble();
    void updateTurning(float target);
    void updateDragWithTarget(float travel, float facing);
    void writeBody(float travel);
    Point takeBoost();

    float getTargetRadians() const;
    Point getTargetWithOffset();
    float curvatureAhead() const;
    float offsetForBend(float curvature) const;
    void advanceTargetNode();

    void setPedalHabits(double skill);
    void setRotationLimitFor(float skill);
    void driveFlatOut();
    void updateAI();
    void workThePedals();
    void updateDynamicAI();
    void passCheckpoint();
    void adjustSkill(int gap);
    void printFinalTime(const char* prefix) const;

    int racePosition() const;
    void runLapClock();
    void updatePosition();
    void selectNextPositionNode();
    void selectFirstPositionNode();
    void selectPreviousPositionNode();
    void resetLapTime();
    void recordGhostSample();
    void stop();

    const AbstractKartDefinition* _definition = nullptr;
    KartTuning _tuning{.topSpeed = 1};
    float _rotationLimit = 0;  // degrees per step; a computer driver's skill rescales it
    b2Body* _body = nullptr;
    const char* _surface = nullptr;
    int _boostFrames = 0;
    /// Smoke draws numbers once a frame; sharing them would make lap times depend on the frame rate.
    RandomStream _wobbleSource;
    Motion _motion;
    Inputs _inputs;
    Start _start;
    Effects _effects;
    EngineSound _engineSound;
    Line _line;
    Driver _driver;
    Schedule _schedule;
    Progress _progress;
    LapClock _clock;
    Ghost _ghost;
};

}  // namespace torvixer
