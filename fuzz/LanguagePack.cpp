// Any bytes as the "language.xml" of a language pack, as the web service would send it.
#include "FuzzFolders.h"
#include "core/text/TXLanguageManager.h"

using namespace torvixer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepareFuzzFolders();
    TXLanguageManager& texts = *TXLanguageManager::sharedManager();
    if (texts.parse(bytesOf(data, size))) {
        (void)texts.getText("menu.mode_select.title_txt");
        (void)texts.getText("achievement.missing.name");
    }
    return 0;
}
