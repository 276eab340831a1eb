// Any bytes as a menu package: the archive, its pictures, its layout and the keyframes in it. The screen is
// built, plays its keyframes and takes a tap.
#include "FuzzFolders.h"
#include "core/ui/DravoMenuScene.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "support/Frames.h"
#include "support/TestFiles.h"

using namespace torvixer;

namespace {

constexpr int kFrames = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzFolders();
    Director& director = Director::shared();
    if (!director.hasSurface()) {
        director.setSurface(800, 480);
        director.setDrawing(false);
    }
    writePackagedFile("fuzz.zip", bytesOf(data, size));

    const ScenePtr scene = make<Scene>();
    DravoMenuScene* screen = scene->add(make<DravoMenuScene>());
    director.push(scene);
    screen->useZippedMenu("fuzz.zip");
    runFrames(kFrames / 2);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Input::touch(phase, Touch{1, {400, 240}});
    runFrames(kFrames / 2);

    director.clear();
    TextureCache::shared().purgeUnused();
    return 0;
}
