/*
 * Remembers the volumes and the mute flag and forwards them, with play requests, to Audio. Each
 * setter stores its value and then calls applyVolumes, which sends both volumes again.
 */
#include "core/state/TXAudioManager.h"

#include "engine/audio/Audio.h"

namespace torvixer {

TXAudioManager* TXAudioManager::sharedManager() {
    static TXAudioManager manager;
    return &manager;
}

void TXAudioManager::setMute(bool mute) {
    muted = mute;
    applyVolumes();
}

void TXAudioManager::setBackgroundMusicVolume(float volume) {
    musicVolume = volume;
    applyVolumes();
}

void TXAudioManager::setEffectsVolume(float volume) {
    effectsVolume = volume;
    applyVolumes();
}

// Before enable the values are only stored. Enabling does not send them, so a setter has to run
// afterwards for them to reach Audio. Muting sends 0 but keeps the stored volumes for the unmute.
void TXAudioManager::applyVolumes() const {
    if (!enabled) return;
    Audio::setMusicVolume(muted ? 0 : musicVolume);
    Audio::setEffectsVolume(muted ? 0 : effectsVolume);
}

void TXAudioManager::playBackgroundMusic(const std::string& file) {
    if (enabled) Audio::playMusic(file);
}

void TXAudioManager::preloadSound(const std::string& file) {
    if (enabled) Audio::preloadEffect(file);
}

unsigned TXAudioManager::playSound(const std::string& file, bool loop) {
    // A muted effect is not started at all, so unmuting does not bring it in halfway, unlike
    // music.
    if (!enabled || muted) return 0;
    return Audio::playEffect(file, loop ? Audio::Repeat::Forever : Audio::Repeat::Once);
}

unsigned TXAudioManager::playSound(const std::string& file, float /*pitch*/, float /*pan*/, float /*gain*/,
                                   bool loop) {
    return playSound(file, loop);
}

void TXAudioManager::stopSound(unsigned id) {
    if (enabled) Audio::stopEffect(id);
}

}  // namespace torvixer
