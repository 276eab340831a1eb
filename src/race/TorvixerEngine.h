#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "race/RaceRules.h"
#include "race/world/Registry.h"
#include "race/world/TrackLine.h"

class b2Body;
class b2World;

namespace torvixer {

class AbstractKartDefinition;
class ArtworkSprite;
class Box2DView;
class DravoFastLayer;
class GhostKartWorldObject;
class GuideArrows;
class HUDLayer;
class KartSprite;
class KartWorldObject;
class PropertyList;
class SpriteBatch;
class StartLights;
class TorvixContactListener;
class TorvixerCameraController;
class WorldObject;
struct VisibleArea;

/// The race. It builds one track with its karts from what LevelUtil names, runs it in fixed steps of a
/// sixtieth of a second, and leaves its results in LevelUtil. Screens pushed over it steer it only through
/// LevelUtil::GAME_SHOULD. The tiles must be in the texture cache beforehand, and a level that cannot be
/// driven gives no race at all.
///
/// TorvixerEngine.cpp holds the set-up and the frame; each Race*.cpp beside it holds one other concern.
class TorvixerEngine : public Layer {
public:
    /// The race that was built last, for as long as it exists.
    static inline TorvixerEngine* INSTANCE = nullptr;
    /// The race's own copy of LevelUtil::GAME_MODE.
    static inline GameMode GAME_MODE = GAME_MODE_GLOBARRA;

    TorvixerEngine();
    ~TorvixerEngine() override;
    bool init() override;
    void update(float dt) override;

    void tilted(float x) override;
    /// Touches reach the race itself only in view-only mode, where they drag the track about.
    void touchesBegan(Touches) override { _lastTouch = {}; }
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches) override { _lastTouch = {}; }

    /// From 1. Karts that are level share a position, unless one of them has finished.
    int kartPosition(const KartSprite* kart) const;
    /// Null during the replay of a challenge.
    KartSprite* player() const { return _player; }
    /// The player's first.
    std::vector<KartSprite*> karts() const;
    /// The best lap of the driver who is racing, or in a replay the fastest driver's; null before there is
    /// one.
    const GhostKartWorldObject* ghost() const { return _ghost; }
    /// The laps of the challenge's earlier turns, in order.
    std::span<GhostKartWorldObject* const> keptGhosts() const { return _ghostKartWorldObjects.entries(); }
    const HUDLayer& hud() const { return *_hud; }
    b2World& world() const;
    /// Since the start, or since the challenge's last change of driver.
    unsigned stepCount() const { return _stepCount; }
    bool isRaceComplete() const { return _raceComplete; }

private:
    static constexpr int kStartSlots = 6;

    void entered() override;
    void appeared() override;
    void leaving() override;

    void resetGameState();
    void createLayers();
    void setUpPlayer();
    bool followRequest();
    void runSteps(float dt);
    void updateStateNormal(float dt);
    void reportOnPlayer(float dt);
    void updateStartLights(float dt);
    void runFinishSequence();
    void advanceFinishCounter();
    void doRaceComplete();

    // RaceScreens.cpp
    void pushPauseMenu();
    void pushDriverBegin();
    void pushDriverEnd();
    void replaceWithLoadingScene();
    void replaceWithUnloadingScene();

    // RaceLevel.cpp
    void populateLevel();
    bool loadLevel();
    void parseStartPositions(const PropertyList& positions);
    void parseSolids(const PropertyList& solids);
    void parseWorldObjects(const PropertyList& objects);
    void createWorldObjectWithDict(const PropertyList& description);
    void addArtwork(WorldObject& object, const PropertyList& artwork);
    void addBody(WorldObject& object, const PropertyList& solid);
    void createMapAndroid();

    // RacePhysics.cpp
    void settleTheGrid();
    void updateBox2D();
    void updateUpdatables(float dt);
    void destroyMovable(WorldObject* object);
    void addWorldObject(WorldObject* object);
    void addUpdatable(WorldObject* object);
    void addGhostKartWorldObject(GhostKartWorldObject* ghost);
    void removeWorldObject(WorldObject* object);
    template <class Object>
    Object* own(std::unique_ptr<Object> object) {
        return static_cast<Object*>(_ownedObjects.emplace_back(std::move(object)).get());
    }

    // RaceKarts.cpp
    Point startPoint(int slot, Point fallback) const;
    KartWorldObject* createKart(Point start, int wait, TrackLine& line);
    void createPlayer(int slot);
    void removePlayer();
    void createAI(int count);
    void updateDrivingLine();

    // RaceControls.cpp
    void updatePlayer(float dt);
    void steerPlayer();
    void workPlayersPedals();
    void zoomView();

    // RaceResults.cpp
    void startGameOver();
    void storeStats();
    void storeAchievements();
    static void addAchievement(std::string id);

    // RaceChallenge.cpp
    void updateGhostWithNodes(GhostPath path, int lapFrames);
    void duplicateGhost();
    void positionGhostsAtStart();
    void hideGhosts(bool hide);
    void setGhostsOpacity(float opacity);
    void resumeChallenge();
    void doSelectFirstPlayer();
    void updateChallenge();
    void doSelectNextPlayer();
    void onBeforeSelectNext();
    void closeTurn();
    void prepareReplay();
    void showTurnMessage();

    // RaceQuality.cpp
    VisibleArea visibleArea(float margin) const;
    void optimiseRenderingForTiles(const Node& tiles) const;
    void optimiseRenderingForNode(const Node& sheet);
    void optimiseRenderingForKarts(const Node& karts) const;
    void dropTilesOutOfView();
    void updatePerformanceOptimisation();
    void setFrameRate(float framesPerSecond);

    const RaceRules _rules = RaceRules::of(LevelUtil::GAME_MODE);

    /// The camera scales the zoom node and moves the world container within it.
    Node* _zoomNode = nullptr;
    DravoFastLayer* _worldContainer = nullptr;
    Node* _tileLayer = nullptr;
    GuideArrows* _drivingLineLayer = nullptr;
    Node* _kartLayer = nullptr;
    Node* _ghostLayer = nullptr;
    Node* _particleLayer = nullptr;
    SpriteBatch* _levelSheet = nullptr;
    Box2DView* _box2DView = nullptr;
    HUDLayer* _hud = nullptr;
    StartLights* _startLights = nullptr;
    std::unique_ptr<TorvixerCameraController> _camera;

    /// The racing line, which measures progress; the computer drivers' line; the outline of the map.
    TrackLine _nodes;
    TrackLine _nodes2;
    TrackLine _mapNodes;
    std::array<Point, kStartSlots> _startPositions{};

    std::unique_ptr<TorvixContactListener> _contactListener;
    std::vector<std::unique_ptr<WorldObject>> _ownedObjects;
    /// Artwork of level objects that lies on another sheet than the location's, and so is not drawn.
    std::vector<std::shared_ptr<ArtworkSprite>> _unshownArtwork;
    Registry<WorldObject, 1024> _worldObjects;
    Registry<WorldObject, 512> _updateables;
    Registry<KartWorldObject, 16> _karts;
    Registry<GhostKartWorldObject, 8> _ghostKartWorldObjects;

    std::unique_ptr<AbstractKartDefinition> _kartDefinition;
    KartSprite* _player = nullptr;
    KartWorldObject* _playerObject = nullptr;
    float _tilt = 0;  // g, filtered
    Point _lastTouch;

    /// Seconds; shorter during the slow motion after the finish.
    float _physicsStep = 1 / LevelUtil::CODE_FRAMERATE;
    unsigned _stepCount = 0;
    int _finishCounter = 0;      // steps since the player finished
    int _completeCountdown = 0;  // frames since the finish sequence ended
    bool _raceComplete = false;

    GhostKartWorldObject* _ghost = nullptr;
    int _bestGhostFrames = 0;
    int _challengeDriver = 0;  // from 1; 0 before the first turn
    bool _replaying = false;
    Node* _turnMessage = nullptr;

    float _averagePhysicsMs = 0;
    bool _physicsIsSlow = false;
    std::size_t _artworkCursor = 0;
    int _frameRateVotes = 0;  // positive: frames have been slow
};

}  // namespace torvixer
