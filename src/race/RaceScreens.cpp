// The only place where the race names the screens around it.

#include "race/TorvixerEngine.h"

namespace torvixer {

void TorvixerEngine::pushPauseMenu() {}

void TorvixerEngine::pushDriverBegin() {}

void TorvixerEngine::pushDriverEnd() {}

void TorvixerEngine::replaceWithLoadingScene() {}

void TorvixerEngine::replaceWithUnloadingScene() {}

}  // namespace torvixer
