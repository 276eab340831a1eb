#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

/// Texts cross the bridge as UTF-16. JNI's own "UTF" is not UTF-8: it garbles characters beyond 16 bits, and
/// a VM may abort on bytes that it does not expect.
namespace torvixer {

/// A local reference; null, with an exception pending, when the VM is out of memory.
jstring toJava(JNIEnv& env, std::string_view text);
/// Nothing for a null string.
std::optional<std::string> fromJava(JNIEnv& env, jstring text);

}  // namespace torvixer
