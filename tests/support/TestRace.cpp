/*
 * Sets up a race without the loading scene and steps it frame by frame. A test first chooses the
 * track, by `installBuiltTrack` or a level of its own, and then makes a `TestRace`, which builds
 * the scene from the current `LevelUtil` values. The run methods drive frames through the shared
 * director, which the destructor clears.
 */
#include "support/TestRace.h"

#include <filesystem>
#include <stdexcept>

#include "core/state/TrackInfo.h"
#include "engine/io/Files.h"
#include "engine/scene/Random.h"
#include "menus/RaceLoader.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

/// Copies the content server's file of that name, from whichever folder has it.
void download(const std::string& name) {
    namespace fs = std::filesystem;
    // The first file of that name ends the search, and it replaces an earlier copy in the writable
    // folder.
    for (const auto& file : fs::recursive_directory_iterator(contentFolder() + "server/globarra")) {
        if (file.path().filename() != name) continue;
        fs::copy_file(file, Files::writablePath(name), fs::copy_options::overwrite_existing);
        return;
    }
    throw std::runtime_error("the built content has no " + name);
}

// Depth first, a node before its children, so of several nodes with one name the first on that
// path is found.
Node* findBelow(Node& node, const std::string& name) {
    if (node.name() == name) return &node;
    for (const auto& child : node.children()) {
        if (Node* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void installBuiltTrack(const std::string& trackId) {
    const std::string location = TrackInfo::locationOf(trackId);
    LevelUtil::CURRENT_TRACK = trackId;
    LevelUtil::CURRENT_LOCATION = location;
    for (const char* ending : {".png", ".plist", "-hd.png", "-hd.plist"})
        download("level_" + location + ending);
    download(location + ".zip");
    download(trackId + ".png");
}

void loadTiles() {
    RaceLoader loader;
    loader.initPlist();
    // The name is read after `initPlist`, and the file is in place before `initZip`.
    download(LevelUtil::CURRENT_ARTWORK_NAME + ".zip");
    loader.initZip();
    const auto tileLayer = make<Layer>();
    while (!loader.isReady()) loader.addNextFromZip(*tileLayer);
}

TestRace::TestRace(GameMode mode, std::uint64_t seed) {
    Director& director = Director::shared();
    // A surface that the test has already made is kept, along with its drawing state.
    if (!director.hasSurface()) {
        director.setSurface(800, 480);
        director.setDrawing(false);
    }
    // The clock, the seed and the mode are set before the scene exists, so that its construction
    // already runs under them.
    Clock::simulate();
    Random::seed(seed);
    LevelUtil::GAME_MODE = mode;

    scene_ = makeScene<TorvixerEngine>();
    if (!scene_) throw std::runtime_error("there is no race on " + LevelUtil::CURRENT_TRACK);
    race_ = TorvixerEngine::INSTANCE;
    director.replace(scene_);
    runFrames();
}

TestRace::~TestRace() {
    Director::shared().clear();
}

bool TestRace::runUntil(const std::function<bool()>& condition, int maxFrames) const {
    // The condition is asked before each frame and once more at the end, so it should have no side
    // effects. One that holds at the start runs no frame.
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) runFrames();
    return condition();
}

bool TestRace::runToTheEnd() const {
    return runUntil([this] { return race_->isRaceComplete(); });
}

void TestRace::comeBack() const {
    Director& director = Director::shared();
    // A depth of 1 means that the race is alone on the stack, and popping would then remove the
    // race itself.
    if (director.depth() == 1) director.push(make<Scene>());
    if (!director.isSettled()) runFrames();
    director.pop();
    runFrames();
}

Node& TestRace::find(const std::string& name) const {
    Node* const node = findBelow(*race_, name);
    if (!node) throw std::runtime_error("the race has no " + name);
    return *node;
}

}  // namespace torvixer
