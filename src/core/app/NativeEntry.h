#pragma once

#include <string>

/// Where every shell enters the game: the Java side through its JNI exports, the other programs directly.
namespace torvixer {

/// Call it on the GL thread whenever a graphics context was made, with the surface's size in pixels. The
/// first call starts the game; a later one only loads the textures into the new context.
void nativeInit(int width, int height);

/// The answers to loginJNI, from any thread. The user id looks the player up on the web service, which
/// blocks, so the access token has to come before it.
void nativeSetAccessToken(const std::string& token);
void nativeSetFBUID(const std::string& userId);
void nativeSetPic(const std::string& picture);
void nativeSetName(const std::string& name);

}  // namespace torvixer
