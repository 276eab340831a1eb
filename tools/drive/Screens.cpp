/*
 * Maps class names to functions that make the scenes of those classes, and names the screen now
 * running. Both sides get their names from the same helper, which strips the namespace from the
 * type's own name, so a running screen's name can be compared with the keys of the table. The
 * table holds function pointers only, so looking a screen up creates nothing.
 */
#include "drive/Screens.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/ui/DravoMenuScene.h"
#include "devtools/CurlTest.h"
#include "devtools/DevTestMenu.h"
#include "devtools/DevToolsMenu.h"
#include "devtools/DownloadTestBed.h"
#include "devtools/HelloWorld.h"
#include "devtools/LanguageTestBed.h"
#include "devtools/NodeTestBed.h"
#include "devtools/ServerTestBed.h"
#include "devtools/TextureTestBed.h"
#include "devtools/UserAccountMenu.h"
#include "engine/scene/Director.h"
#include "menus/TorvixerBonusPopup.h"
#include "menus/TorvixerChooseControls.h"
#include "menus/TorvixerErrorPopup.h"
#include "menus/TorvixerHowToPlay.h"
#include "menus/TorvixerIdentMenu.h"
#include "menus/TorvixerKartSelect.h"
#include "menus/TorvixerKartSelectColor.h"
#include "menus/TorvixerLevelSelect.h"
#include "menus/TorvixerLoadingScene.h"
#include "menus/TorvixerModeSelect.h"
#include "menus/TorvixerPauseMenu.h"
#include "menus/TorvixerPurchaseUpgrade.h"
#include "menus/TorvixerRatePopup.h"
#include "menus/TorvixerRootMenu.h"
#include "menus/TorvixerSettings.h"
#include "menus/TorvixerTextEntry.h"
#include "menus/TorvixerTrackSelect.h"
#include "menus/TorvixerUnloadingScene.h"
#include "race/TorvixerEngine.h"
#include "screens/GlobarraRaceComplete.h"
#include "screens/GlobarraRaceCompletePicture.h"
#include "screens/TimeTrialRaceComplete.h"
#include "screens/TorvixerAchievementPopup.h"
#include "screens/TorvixerAchievements.h"
#include "screens/TorvixerChallengeDriverBegin.h"
#include "screens/TorvixerChallengeDriverEnd.h"
#include "screens/TorvixerChallengeInstructions.h"
#include "screens/TorvixerChallengeResults.h"
#include "screens/TorvixerChallengeSelectDrivers.h"
#include "screens/TorvixerCodeWallet.h"
#include "screens/TorvixerCodeWalletConfirmCode.h"
#include "screens/TorvixerCodeWalletDenied.h"
#include "screens/TorvixerCodeWalletEnterCode.h"
#include "screens/TorvixerLeaderboardBestLap.h"
#include "screens/TorvixerLeaderboardPoints.h"
#include "screens/TorvixerRaceForPrizes.h"
#include "screens/TorvixerRaceForPrizesComplete.h"
#include "screens/TorvixerRaceForPrizesForm.h"
#include "screens/TorvixerRaceForPrizesTerms.h"
#include "screens/TorvixerRaceForPrizesThanks.h"
#include "services/TrackDownload.h"

namespace torvixer {
namespace {

// Gives a class name without its namespace: in "torvixer::HelloWorld" the last colon is at index
// 9, so the result starts at index 10 and is "HelloWorld".
std::string className(const std::type_info& type) {
    // The demangler allocates its result with malloc and leaves it to the caller, hence a
    // unique_ptr that calls free rather than delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // Demangling returns null on failure; the raw type name then stands in, since building a
    // string from null is undefined.
    const std::string qualified = demangled ? demangled.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return qualified.substr(qualified.rfind(':') + 1);
}

// Builds one table entry. The key comes from the type itself, so renaming a class renames its key
// as well. The pair has a const key to match the map's own value type, which lets the entries
// stand directly in its initializer list.
template <class Screen>
std::pair<const std::string, ScenePtr (*)()> screen() {
    return {className(typeid(Screen)), makeScene<Screen>};
}

}  // namespace

const std::map<std::string, ScenePtr (*)(), std::less<>>& allScreens() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The map sorts by key itself, so the order below serves readers only. Two classes that
    // differ only in namespace would share a key, and just the first would be kept. A new screen
    // needs its header included above, because typeid wants the complete type.
    static const std::map<std::string, ScenePtr (*)(), std::less<>> screens = {
        // In alphabetical order.
        screen<CurlTest>(),
        screen<DevTestMenu>(),
        screen<DevToolsMenu>(),
        screen<DownloadTestBed>(),
        screen<DravoMenuScene>(),
        screen<GlobarraRaceComplete>(),
        screen<GlobarraRaceCompletePicture>(),
        screen<HelloWorld>(),
        screen<LanguageTestBed>(),
        screen<NodeTestBed>(),
        screen<ServerTestBed>(),
        screen<TextureTestBed>(),
        screen<TimeTrialRaceComplete>(),
        screen<TorvixerAchievementPopup>(),
        screen<TorvixerAchievements>(),
        screen<TorvixerBonusPopup>(),
        screen<TorvixerChallengeDriverBegin>(),
        screen<TorvixerChallengeDriverEnd>(),
        screen<TorvixerChallengeInstructions>(),
        screen<TorvixerChallengeResults>(),
        screen<TorvixerChallengeSelectDrivers>(),
        screen<TorvixerChooseControls>(),
        screen<TorvixerCodeWallet>(),
        screen<TorvixerCodeWalletConfirmCode>(),
        screen<TorvixerCodeWalletDenied>(),
        screen<TorvixerCodeWalletEnterCode>(),
        screen<TorvixerEngine>(),
        screen<TorvixerErrorPopup>(),
        screen<TorvixerHowToPlay>(),
        screen<TorvixerIdentMenu>(),
        screen<TorvixerKartSelect>(),
        screen<TorvixerKartSelectColor>(),
        screen<TorvixerLeaderboardBestLap>(),
        screen<TorvixerLeaderboardPoints>(),
        screen<TorvixerLevelSelect>(),
        screen<TorvixerLoadingScene>(),
        screen<TorvixerModeSelect>(),
        screen<TorvixerPauseMenu>(),
        screen<TorvixerPurchaseUpgrade>(),
        screen<TorvixerRaceForPrizes>(),
        screen<TorvixerRaceForPrizesComplete>(),
        screen<TorvixerRaceForPrizesForm>(),
        screen<TorvixerRaceForPrizesTerms>(),
        screen<TorvixerRaceForPrizesThanks>(),
        screen<TorvixerRatePopup>(),
        screen<TorvixerRootMenu>(),
        screen<TorvixerSettings>(),
        screen<TorvixerTextEntry>(),
        screen<TorvixerTrackSelect>(),
        screen<TorvixerUnloadingScene>(),
        screen<TrackDownload>(),
        screen<UserAccountMenu>(),
    };
    return screens;
}

std::string runningScreen() {
    const Scene* scene = Director::shared().runningScene();
    // A scene without children also gives the empty name; front() on an empty list would be
    // undefined.
    if (!scene || scene->children().empty()) return {};
    const Node& layer = *scene->children().front();
    // Applied to a reference to a polymorphic object, typeid gives the class of the actual object,
    // not Node.
    return className(typeid(layer));
}

}  // namespace torvixer
