/*
 * Starts the game or refreshes its textures when a graphics context appears, and files the login
 * answers in static fields of TXFacebookManager. Of the four setters, the one for the user id also
 * starts a login attempt.
 */
#include "core/app/NativeEntry.h"

#include "core/app/GameApplication.h"
#include "core/data/FileUtil.h"
#include "engine/draw/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "services/TXFacebookManager.h"
#include "services/TXServerManager.h"

namespace torvixer {

void nativeInit(int width, int height) {
    GameApplication& application = GameApplication::shared();
    if (application.isLaunched()) {
        Log::write("main", "### reload all ###");
        // The purge comes first, so that the reload skips textures that nothing uses.
        FileUtil::onAndroidResume();
        Texture::reloadAll();
        return;
    }
    Director::shared().setSurface(width, height);
    application.launch();
}

void nativeSetAccessToken(const std::string& token) {
    TXFacebookManager::ACCESS_TOKEN = token;
}

void nativeSetFBUID(const std::string& userId) {
    // Stored before the login attempt, which is for this user.
    TXFacebookManager::UID = userId;
    TXServerManager::sharedManager()->attemptFirstLogin();
}

void nativeSetPic(const std::string& picture) {
    TXFacebookManager::PIC = picture;
}

void nativeSetName(const std::string& name) {
    TXFacebookManager::NAME = name;
}

}  // namespace torvixer
