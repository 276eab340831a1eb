// The native methods of the Java activity and renderer; docs/java-shell.md describes them.
#include <jni.h>

#include "core/app/GameApplication.h"
#include "core/app/JavaText.h"
#include "core/app/NativeEntry.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "services/Addresses.h"
#include "services/TXUserManager.h"

// The VM finds a native method by its symbol, so these names must match the Java package, class
// and method exactly; renaming either class breaks the link. C linkage keeps the symbol plain even
// inside the namespace.
#define ACTIVITY_METHOD(result, name) extern "C" JNIEXPORT result Java_com_torvixer_TorvixerActivity_##name
#define RENDERER_METHOD(result, name) extern "C" JNIEXPORT result Java_com_torvixer_TorvixerRenderer_##name

namespace torvixer {
namespace {

std::string textOrEmpty(JNIEnv* env, jstring text) {
    return fromJava(*env, text).value_or("");
}

// Without a value the setter is not called and what was set before stays, whereas textOrEmpty
// would hand on an empty text.
void deliver(JNIEnv* env, jstring text, void (*setter)(const std::string&)) {
    if (const std::optional<std::string> value = fromJava(*env, text)) setter(*value);
}

}  // namespace

// The folders come first because the check of the record reads from the writable one. False means
// that the writable folder could not be set or the record could not be read; in the second case
// the reason is logged here. Audio is already open in both cases.
ACTIVITY_METHOD(jboolean, nativeSetUp)
(JNIEnv* env, jobject, jstring packageFolder, jstring writableFolder, jstring locale) {
    Files::setPackageFolders({textOrEmpty(env, packageFolder)});
    Device::setLocale(textOrEmpty(env, locale));
    Audio::open();
    if (!Files::setWritableFolder(textOrEmpty(env, writableFolder))) return false;
    // Started afresh, the game would soon save over the progress that the record may hold.
    const std::string trouble = TXUserManager::whyTheRecordCannotBeRead();
    if (!trouble.empty()) Log::write("Torvixer", trouble);
    return trouble.empty();
}

ACTIVITY_METHOD(void, nativeSetAddresses)
(JNIEnv* env, jobject, jstring web, jstring content, jstring ad, jstring twitter, jstring facebook,
 jstring facebookPage, jstring rating) {
    Addresses::configure({.webUrl = textOrEmpty(env, web),
                          .contentUrl = textOrEmpty(env, content),
                          .adUrl = textOrEmpty(env, ad),
                          .twitterUrl = textOrEmpty(env, twitter),
                          .facebookUrl = textOrEmpty(env, facebook),
                          .facebookPageUrl = textOrEmpty(env, facebookPage),
                          .ratingUrl = textOrEmpty(env, rating)});
}

ACTIVITY_METHOD(void, nativeSetAccessToken)(JNIEnv* env, jobject, jstring token) {
    // The name passed on is the torvixer function, not this one, whose real name carries the Java
    // prefix, so nothing here calls itself.
    deliver(env, token, nativeSetAccessToken);
}

ACTIVITY_METHOD(void, nativeSetFBUID)(JNIEnv* env, jobject, jstring userId) {
    deliver(env, userId, nativeSetFBUID);
}

ACTIVITY_METHOD(void, nativeSetPic)(JNIEnv* env, jobject, jstring picture) {
    deliver(env, picture, nativeSetPic);
}

ACTIVITY_METHOD(void, nativeSetName)(JNIEnv* env, jobject, jstring name) {
    deliver(env, name, nativeSetName);
}

RENDERER_METHOD(void, nativeInit)(JNIEnv*, jobject, jint width, jint height) {
    nativeInit(width, height);
}

// The interval is read after the frame, so a change made during the frame is returned at once. It
// is in seconds: a target of 50 frames a second gives 0.02.
RENDERER_METHOD(jdouble, nativeFrame)(JNIEnv*, jobject) {
    Director::shared().frame();
    return Director::shared().frameInterval();
}

RENDERER_METHOD(void, nativeTouch)(JNIEnv*, jobject, jint phase, jint id, jfloat x, jfloat y) {
    // The phase arrives as a plain number, and one below zero or above Cancelled is dropped before
    // the cast.
    if (phase < 0 || phase > static_cast<jint>(TouchPhase::Cancelled)) return;
    Input::touch(static_cast<TouchPhase>(phase), Touch{id, Input::fromPixels(x, y)});
}

RENDERER_METHOD(void, nativeTilt)(JNIEnv*, jobject, jfloat x) {
    Input::tilt(x);
}

RENDERER_METHOD(void, nativeType)(JNIEnv* env, jobject, jstring text) {
    Input::type(textOrEmpty(env, text));
}

RENDERER_METHOD(void, nativeDeleteBackward)(JNIEnv*, jobject) {
    Input::deleteBackward();
}

RENDERER_METHOD(jboolean, nativeWantsKeyboard)(JNIEnv*, jobject) {
    return TextInput::focused() != nullptr;
}

RENDERER_METHOD(jboolean, nativeKeepsAwake)(JNIEnv*, jobject) {
    return Device::keepsAwake();
}

RENDERER_METHOD(void, nativePause)(JNIEnv*, jobject) {
    GameApplication::shared().enterBackground();
}

RENDERER_METHOD(void, nativeResume)(JNIEnv*, jobject) {
    GameApplication::shared().enterForeground();
}

RENDERER_METHOD(void, nativeQuit)(JNIEnv*, jobject) {
    // Audio closes last, when the workers have ended and the scenes are gone, so that neither can
    // still use it.
    GameApplication::shared().quit();
    Audio::close();
}

}  // namespace torvixer
