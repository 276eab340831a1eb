/*
 * A touch starts a worker that fetches and parses a language file, while the frame updates watch
 * the shared busy flag and count up on the label.
 */
#include "devtools/LanguageTestBed.h"

#include <atomic>

#include "core/data/FileUtil.h"
#include "core/text/TXLanguageManager.h"
#include "engine/io/Workers.h"

namespace torvixer {
namespace {

/// A worker may outlive the screen.
std::atomic<bool> busy = false;

void loadTextsOf(const std::string& country) {
    busy = true;
    // A failed fetch adds no texts, and busy is still cleared below.
    if (const std::optional<Bytes> xml = FileUtil::getContentFile("lang/", country + ".xml")) {
        TXLanguageManager::sharedManager()->parse(asText(*xml));
    }
    busy = false;
}

}  // namespace

bool LanguageTestBed::init() {
    if (!AbstractScene::init()) return true;
    counterLabel = addNew<Label>("^_^", "HelveticaNeue", 40);
    counterLabel->setName("counter_txt");
    counterLabel->setPosition(kDesignCentre);
    setTakesTouches(true);
    startUpdates();
    return true;
}

void LanguageTestBed::update(float) {
    if (busy) counterLabel->setText(std::to_string(++counter));
}

void LanguageTestBed::touchesEnded(Touches) {
    // The count starts again for this load. The worker gets its own copy of the country code and
    // nothing of the screen.
    counter = 0;
    Workers::start(
        [country = TXLanguageManager::sharedManager()->getCountryCode()] { loadTextsOf(country); });
}

}  // namespace torvixer
