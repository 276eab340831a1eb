// The game's calls to the Java activity. Each works in the environment of its own thread, so that threads
// cannot mix them up; from a thread that the VM does not know, a call is logged and dropped.
#include <fmt/core.h>
#include <jni.h>

#include <initializer_list>
#include <vector>

#include "core/app/JavaText.h"
#include "core/app/Shell.h"
#include "engine/io/Log.h"

namespace torvixer {
namespace {

constexpr const char* kActivityClass = "com/torvixer/TorvixerActivity";
/// The class and two arguments.
constexpr jint kLocalReferences = 3;

JavaVM* javaVm = nullptr;

struct StaticMethod {
    jclass owner = nullptr;
    jmethodID id = nullptr;
};

void logFailure(std::string_view message) {
    Log::write("Torvixer", message);
}

JNIEnv* environmentOfThisThread() {
    void* env = nullptr;
    if (!javaVm || javaVm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
        logFailure("Failed to get the environment using GetEnv()");
        return nullptr;
    }
    if (javaVm->AttachCurrentThread(&env, nullptr) < 0) {
        logFailure("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

StaticMethod getActivityStaticMethod(JNIEnv& env, const char* name, const char* signature) {
    const jclass activity = env.FindClass(kActivityClass);
    if (!activity) {
        logFailure(fmt::format("Failed to find class of {}", kActivityClass));
        return {};
    }
    const jmethodID id = env.GetStaticMethodID(activity, name, signature);
    if (!id) logFailure(fmt::format("get method id of {} error", name));
    return {activity, id};
}

void invoke(JNIEnv& env, StaticMethod method, std::initializer_list<const char*> texts) {
    if (!method.id) return;
    std::vector<jvalue> arguments;
    for (const char* text : texts) {
        arguments.push_back({.l = toJava(env, text)});
        if (!arguments.back().l) return;
    }
    env.CallStaticVoidMethodA(method.owner, method.id, arguments.data());
}

void callActivity(const char* name, const char* signature, std::initializer_list<const char*> texts = {}) {
    JNIEnv* env = environmentOfThisThread();
    if (!env) return;
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        invoke(*env, getActivityStaticMethod(*env, name, signature), texts);
        env->PopLocalFrame(nullptr);
    }
    // Printing an exception clears it. Left pending, it would break the next call and end the GL thread.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    javaVm = vm;
    return JNI_VERSION_1_4;
}

JNIEXPORT void trackEventJNI(const char* path, const char* title) {
    callActivity("trackEvent", "(Ljava/lang/String;Ljava/lang/String;)V", {path, title});
}

JNIEXPORT void navigateToURLJNI(const char* url) {
    callActivity("navigateToURL", "(Ljava/lang/String;)V", {url});
}

JNIEXPORT void loginJNI() {
    callActivity("login", "()V");
}

JNIEXPORT void logoutJNI() {
    callActivity("logout", "()V");
}

}  // namespace torvixer
