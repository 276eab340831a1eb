#pragma once

#include <string>

/// One looping piece of music and any number of effects. Until a shell opens the sound device, or when
/// there is none, nothing is loaded or heard, and only the volumes and the music's name are remembered.
/// Names are packaged files or absolute paths. For the drawing thread only.
namespace torvixer::Audio {

/// Names one playing of an effect; 0 means that nothing was started.
using EffectId = unsigned;

enum class Repeat { Once, Forever };

/// False when there is no sound device.
bool open();
void close();

/// Silences everything while the game is in the background, and carries on from the same place.
void pause();
void resume();

/// Starts from the beginning. The music that was playing stops even when the file cannot be played.
void playMusic(const std::string& name);
/// The name last given to `playMusic`.
const std::string& currentMusic();

void preloadEffect(const std::string& name);
EffectId playEffect(const std::string& name, Repeat repeat = Repeat::Once);
/// Does nothing for 0 or for an effect that has ended.
void stopEffect(EffectId id);
bool isEffectPlaying(EffectId id);

/// Volumes run from 0 to 1 and reach what is already playing.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);
float musicVolume();
float effectsVolume();

}  // namespace torvixer::Audio
