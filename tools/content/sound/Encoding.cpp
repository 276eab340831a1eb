/*
 * Turns samples into the bytes of an audio file, held in memory. The WAV path nests
 * length-prefixed chunks, while the MP3 path passes the floats to LAME, then flushes it, then
 * fills in the first frame, in that order.
 */
#include "content/sound/Encoding.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace torvixer::content {

namespace {

constexpr int kKilobitsPerSecond = 128;
constexpr int kFastEncoding = 7;
/// What the encoder asks for beyond 1.25 bytes a sample.
constexpr std::size_t kEncoderSlackBytes = 7200;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// Lowest byte first: 258 in two bytes gives 2, 1. A negative sample wraps on conversion to
// unsigned, so its low two bytes are its two's complement form.
Bytes littleEndian(std::uint32_t value, int size) {
    Bytes bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

Bytes chunk(const char* name, const Bytes& content) {
    return name + littleEndian(content.size(), 4) + content;
}

// LAME reports errors as negative numbers; other results pass through, so a byte count can be
// checked and used in one expression.
int checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed");
    return result;
}

Encoder openEncoder() {
    // Setting up an encoder fills tables that all encoders share.
    static std::mutex setUp;
    const std::lock_guard lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRateHz);
    lame_set_out_samplerate(encoder.get(), kSampleRateHz);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), kFastEncoding);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

}  // namespace

Bytes wavOf(const Signal& signal) {
    constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2;
    const Bytes format = littleEndian(kPcm, 2) + littleEndian(kChannels, 2) + littleEndian(kSampleRateHz, 4) +
                         littleEndian(kSampleRateHz * kSampleBytes, 4) + littleEndian(kSampleBytes, 2) +
                         littleEndian(8 * kSampleBytes, 2);
    Bytes samples;
    // Expects samples from -1 to 1: 1 becomes 32767, and a larger value would wrap round to a
    // negative one.
    for (const float sample : signal) samples += littleEndian(std::lround(sample * INT16_MAX), kSampleBytes);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

Bytes mp3Of(const Stereo& music) {
    const Encoder encoder = openEncoder();
    const int samples = std::ssize(music.left);
    // Room for the worst case, with slack once for the encoding call and once for the flush.
    std::vector<unsigned char> bytes(samples * 5 / 4 + 2 * kEncoderSlackBytes);
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), music.left.data(), music.right.data(),
                                                     samples, bytes.data(), bytes.size()));
    size += checked(lame_encode_flush(encoder.get(), &bytes[size], bytes.size() - size));
    // Overwrites the placeholder frame at the front. This has to follow the flush, since the final
    // length and padding are not known earlier.
    lame_get_lametag_frame(encoder.get(), bytes.data(), size);
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace torvixer::content
