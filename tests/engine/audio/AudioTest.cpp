/*
 * Plays short wave files through the game's audio on a silent device and measures loudness from
 * the mixed samples. SDL_mixer calls hear on its own thread after mixing a buffer; hear keeps the
 * last sample and counts the buffer, and level waits on the test's thread for that count. Both
 * hold the mutex.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "support/TestFiles.h"

namespace torvixer {
namespace {

constexpr int kLevel = 8000;

/// Listens to what the mixer hands to the device.
class Sound : public testing::Test {
protected:
    Sound() {
        writePackagedFile("tone.wav", makeWav(0.01f, kLevel));
        openSilentSoundDevice();
        Mix_SetPostMix(hear, this);
    }
    // Unhooked before the members go, because hear uses them from the mixer's thread.
    ~Sound() override { Mix_SetPostMix(nullptr, nullptr); }

    /// The last sample of a buffer that was mixed wholly after this call.
    int level() {
        std::unique_lock lock(mutex);
        // One buffer may already be mixed but not yet counted. With 5 counted, the sixth may be
        // older than the call, so level waits for the seventh.
        const int wanted = buffers + 2;
        mixed.wait(lock, [&] { return buffers >= wanted; });
        return lastSample;
    }

private:
    static void hear(void* listener, Uint8* samples, int bytes) {
        Sound& self = *static_cast<Sound*>(listener);
        const std::scoped_lock lock(self.mutex);
        std::memcpy(&self.lastSample, samples + bytes - sizeof self.lastSample, sizeof self.lastSample);
        ++self.buffers;
        self.mixed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable mixed;
    int buffers = 0;
    std::int16_t lastSample = 0;
};

TEST_F(Sound, TheEffectsVolumeReachesALoopThatIsPlaying) {
    const Audio::EffectId loop = Audio::playEffect("tone.wav", Audio::Repeat::Forever);
    EXPECT_NEAR(level(), kLevel, 10);
    Audio::setEffectsVolume(0.5f);
    EXPECT_NEAR(level(), kLevel * 0.5, 10);
    // 7 is beyond the range and must act as full volume, which gives 8000 again.
    Audio::setEffectsVolume(7);
    EXPECT_NEAR(level(), kLevel, 10);
    Audio::stopEffect(loop);
    EXPECT_EQ(level(), 0);
}

TEST_F(Sound, StoppingAFinishedEffectSparesTheOneThatTookItsVoice) {
    const Audio::EffectId finished = Audio::playEffect("tone.wav");
    ASSERT_NE(finished, 0u);
    // Silence here means that the short tone has ended and its voice is free for the loop.
    EXPECT_EQ(level(), 0);
    const Audio::EffectId loop = Audio::playEffect("tone.wav", Audio::Repeat::Forever);

    Audio::stopEffect(finished);
    Audio::stopEffect(0);

    EXPECT_TRUE(Audio::isEffectPlaying(loop));
    EXPECT_FALSE(Audio::isEffectPlaying(finished));
}

TEST_F(Sound, MusicLoopsAtItsOwnVolumeAndAllRestsInTheBackground) {
    Audio::setMusicVolume(0.25f);
    Audio::playMusic(writeWritableFile("tune.wav", makeWav(0.01f, kLevel)));
    Audio::playEffect("tone.wav", Audio::Repeat::Forever);
    // The music adds a quarter of 8000, which is 2000, to the effect's 8000 and makes 10,000.
    EXPECT_NEAR(level(), kLevel * 1.25, 10);
    Audio::pause();
    EXPECT_EQ(level(), 0);
    Audio::resume();
    EXPECT_NEAR(level(), kLevel * 1.25, 10);
}

TEST_F(Sound, MissingAndDamagedFilesAreSilent) {
    // Music is started first, so the silence after a missing name shows that the former tune was
    // stopped.
    Audio::playMusic("tone.wav");
    for (const std::string& name :
         {std::string("missing.wav"), writeWritableFile("bad.mp3", "RIFF rubbish")}) {
        Audio::playMusic(name);
        EXPECT_EQ(Audio::playEffect(name), 0u);
        EXPECT_EQ(level(), 0);
    }
}

TEST(NoSoundDevice, TheGameRunsSilently) {
    writePackagedFile("tone.wav", makeWav(0.01f));
    // The override priority outranks an audio driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);

    EXPECT_FALSE(Audio::open());
    Audio::playMusic("tone.wav");
    Audio::pause();
    Audio::resume();
    EXPECT_EQ(Audio::playEffect("tone.wav"), 0u);
}

}  // namespace
}  // namespace torvixer
