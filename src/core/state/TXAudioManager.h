#pragma once

#include <string>

namespace torvixer {

/// The one door to music and effects. It adds a mute that survives volume changes, and plays nothing until
/// start-up has enabled it. Volumes run from 0 to 1, and the sound id 0 means that nothing was started.
class TXAudioManager {
public:
    static TXAudioManager* sharedManager();

    void enable() { enabled = true; }
    bool getMute() const { return muted; }
    void setMute(bool mute);
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Loops. It also starts while muted, silently.
    void playBackgroundMusic(const std::string& file);
    void preloadSound(const std::string& file);
    unsigned playSound(const std::string& file, bool loop);
    /// Effects have no pitch, pan or gain of their own on this platform, and their state cannot be asked.
    unsigned playSound(const std::string& file, float pitch, float pan, float gain, bool loop);
    void setPitchForSound(unsigned /*id*/, float /*pitch*/) {}
    void setVolumeForSound(unsigned /*id*/, float /*volume*/) {}
    bool isSoundPlaying(unsigned /*id*/) const { return false; }
    void stopSound(unsigned id);

private:
    void applyVolumes() const;

    bool enabled = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool muted = false;
};

}  // namespace torvixer
