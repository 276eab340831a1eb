// What a phone would give the Java side, and a way to make the library call out.
#include <GLES/gl.h>
#include <jni.h>

#include <clocale>
#include <optional>
#include <thread>
#include <vector>

#include "core/app/Shell.h"
#include "engine/draw/OffscreenSurface.h"

// The pasted name makes the symbol that the JVM looks up, such as
// Java_com_torvixer_TestDevice_pictureChecksum; extern "C" keeps the namespace out of it.
#define DEVICE_METHOD(result, name) extern "C" JNIEXPORT result Java_com_torvixer_TestDevice_##name

namespace torvixer {
namespace {

std::optional<OffscreenSurface> surface;

}  // namespace

DEVICE_METHOD(jboolean, openSurface)(JNIEnv*, jclass, jint width, jint height) {
    return surface.emplace(width, height).isOpen();
}

DEVICE_METHOD(void, loseContext)(JNIEnv*, jclass) {
    surface->loseContext();
}

DEVICE_METHOD(void, closeSurface)(JNIEnv*, jclass) {
    surface.reset();
}

DEVICE_METHOD(jlong, pictureChecksum)(JNIEnv*, jclass, jint width, jint height) {
    std::vector<GLubyte> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    unsigned long sum = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Alpha, the bytes at 3, 7, 11 and so on, stays out of the sum.
        if (i % 4 != 3) sum = sum * 31 + pixels[i];
    }
    return static_cast<jlong>(sum);
}

DEVICE_METHOD(jchar, decimalPoint)(JNIEnv*, jclass) {
    return *std::localeconv()->decimal_point;
}

DEVICE_METHOD(void, makeTheFourCalls)(JNIEnv*, jclass) {
    // One label mixes two-byte, four-byte and invalid UTF-8: U+1F3C1 needs a surrogate pair in
    // Java, and 0xFF occurs in no valid UTF-8.
    trackEventJNI("/race", "Zoë \U0001F3C1 \xFF");
    navigateToURLJNI("https://example.org/");
    loginJNI();
    logoutJNI();
}

DEVICE_METHOD(void, callFromANativeThread)(JNIEnv*, jclass) {
    // The JVM does not know a thread that std::thread starts until it is attached; the join holds
    // this method until the call has ended.
    std::thread(trackEventJNI, "/worker", "Worker").join();
}

}  // namespace torvixer
