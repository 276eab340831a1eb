/*
 * Sets up a plain page with an empty title and passes each press except that of back_btn to the
 * base class.
 */
#include "menus/TorvixerTextEntry.h"

namespace torvixer {

bool TorvixerTextEntry::init() {
    if (!AbstractScene::init()) return true;
    addBasicBackground(true);
    useZippedMenu("text_entry.zip");
    setText("btitle_txt", "");
    return true;
}

void TorvixerTextEntry::onMenuItemPressed(MenuItem& item) {
    if (item.name() != "back_btn") AbstractScene::onMenuItemPressed(item);
}

}  // namespace torvixer
