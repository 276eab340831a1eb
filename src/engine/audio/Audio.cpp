/*
 * Plays one piece of music and up to 32 effects at once through SDL_mixer. All state sits in one
 * static object: the mixer part exists only while the device is open, while volumes, the music's
 * name and the effect counter outlast it. While closed, calls to play do not sound, but volumes
 * and the name are still stored. Effects are known to callers by id, not by voice, because voices
 * are reused.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace torvixer::Audio {
namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAllVoices = -1;
constexpr int kEndless = -1;

using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;
using Sample = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

/// What lives only while the device is open.
struct Mixer {
    Music music{nullptr, Mix_FreeMusic};
    /// A file that failed to load stays in here as null, so that it is not tried in every frame.
    std::map<std::string, Sample> samples;
    /// The effect that each voice played last.
    std::array<EffectId, kVoices> effectOfVoice{};
};

struct Sound {
    ~Sound() { closeDevice(); }

    void closeDevice() {
        if (!mixer) return;
        // Music and samples are freed while the mixer library is still running, so this comes
        // before Mix_CloseAudio.
        mixer.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Null exactly while the device is closed; the other functions test this.
    std::unique_ptr<Mixer> mixer;
    std::string musicName;
    float musicVolume = 1;
    float effectsVolume = 1;
    // Not set back when the device closes, so an id from before does not fit an effect started
    // after reopening. 0 stands for no effect.
    EffectId lastEffect = 0;
} sound;

float inRange(float volume) {
    // 1.5 becomes 1 and -0.2 becomes 0. NaN fails the comparison and gives 0 too.
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

void applyVolumes() {
    if (!sound.mixer) return;
    // SDL_mixer's full volume is 128, so 0.5 becomes 64.
    Mix_VolumeMusic(static_cast<int>(std::lround(sound.musicVolume * MIX_MAX_VOLUME)));
    Mix_Volume(kAllVoices, static_cast<int>(std::lround(sound.effectsVolume * MIX_MAX_VOLUME)));
}

Mix_Chunk* sample(const std::string& name) {
    if (!sound.mixer) return nullptr;
    // Adds a null entry only if the name is new, so each file is tried once per opening of the
    // device.
    const auto [entry, isNew] = sound.mixer->samples.try_emplace(name, nullptr, Mix_FreeChunk);
    if (isNew) {
        if (Files::exists(name)) entry->second.reset(Mix_LoadWAV(Files::fullPath(name).c_str()));
        if (!entry->second) Log::write("Audio", "cannot play " + name);
    }
    return entry->second.get();
}

std::optional<int> voiceOf(EffectId id) {
    if (!sound.mixer || id == 0) return std::nullopt;
    for (int voice = 0; voice < kVoices; ++voice) {
        // Both tests are needed: a voice keeps its last id after the sound ends, and a playing
        // voice may have passed to another effect. A paused voice still counts as playing.
        if (sound.mixer->effectOfVoice[voice] == id && Mix_Playing(voice)) return voice;
    }
    return std::nullopt;
}

}  // namespace

bool open() {
    if (sound.mixer) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRateHz, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        // Undoes the start of the subsystem, so that a later open begins afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kVoices);
    sound.mixer = std::make_unique<Mixer>();
    applyVolumes();
    return true;
}

void close() {
    sound.closeDevice();
}

void pause() {
    if (!sound.mixer) return;
    Mix_PauseMusic();
    Mix_Pause(kAllVoices);
}

void resume() {
    if (!sound.mixer) return;
    Mix_ResumeMusic();
    Mix_Resume(kAllVoices);
}

void playMusic(const std::string& name) {
    // Stored first, so currentMusic names the last piece asked for even if it could not be played.
    // Opening the device does not start it.
    sound.musicName = name;
    if (!sound.mixer) return;
    Music& music = sound.mixer->music;
    // Freeing the old piece stops it, so a missing new file leaves silence.
    music.reset();
    if (Files::exists(name)) music.reset(Mix_LoadMUS(Files::fullPath(name).c_str()));
    if (!music || Mix_PlayMusic(music.get(), kEndless) != 0) Log::write("Audio", "cannot play " + name);
}

const std::string& currentMusic() {
    return sound.musicName;
}

void preloadEffect(const std::string& name) {
    sample(name);
}

EffectId playEffect(const std::string& name, Repeat repeat) {
    Mix_Chunk* chunk = sample(name);
    if (!chunk) return 0;
    // Takes any free voice and gives -1 when all 32 are busy. The last argument counts repeats, so
    // 0 plays the sound once.
    const int voice = Mix_PlayChannel(kAllVoices, chunk, repeat == Repeat::Forever ? kEndless : 0);
    if (voice < 0) return 0;
    return sound.mixer->effectOfVoice[voice] = ++sound.lastEffect;
}

void stopEffect(EffectId id) {
    if (const auto voice = voiceOf(id)) Mix_HaltChannel(*voice);
}

bool isEffectPlaying(EffectId id) {
    return voiceOf(id).has_value();
}

void setMusicVolume(float volume) {
    sound.musicVolume = inRange(volume);
    applyVolumes();
}

void setEffectsVolume(float volume) {
    sound.effectsVolume = inRange(volume);
    applyVolumes();
}

float musicVolume() {
    return sound.musicVolume;
}

float effectsVolume() {
    return sound.effectsVolume;
}

}  // namespace torvixer::Audio
