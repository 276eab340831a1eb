#pragma once

/// The calls that leave the game for the shell around it. The library's versions reach the Java activity;
/// every other program that links the game defines its own.
namespace torvixer {

void trackEventJNI(const char* path, const char* title);
void navigateToURLJNI(const char* url);
/// The answer comes later, on any thread, through the login setters of "core/app/NativeEntry.h".
void loginJNI();
void logoutJNI();

}  // namespace torvixer
