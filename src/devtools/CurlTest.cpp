#include "devtools/CurlTest.h"

#include "core/data/FileUtil.h"
#include "core/data/Http.h"
#include "core/state/LevelUtil.h"
#include "engine/draw/Label.h"
#include "engine/io/Files.h"

namespace torvixer {

bool CurlTest::init() {
    const Size window = size();
    addNew<Label>("Curl Test", "Arial", 28)->setPosition({window.width / 2, window.height - 50});
    addNew<Label>("Touch the screen to connect", "Arial", 22)
        ->setPosition({window.width / 2, window.height / 2});
    setTakesTouches(true);
    return true;
}

void CurlTest::touchesEnded(Touches) {
    const std::optional<Http::Reply> reply =
        Http::transfer({.url = LevelUtil::LOCAL_URL + LevelUtil::ART_DIR + "TrackZZ1.zip",
                        .userAgent = "libcurl-agent/1.0"});
    if (!reply || reply->isError() || reply->body.empty()) return;
    FileUtil::writeFileDataToDisk(Files::writablePath("test.zip"), reply->body);
}

}  // namespace torvixer
