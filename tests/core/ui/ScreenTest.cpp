/*
 * Runs the shared behaviour of the game's screens on a made-up background, overlay and language
 * pack: credits, mute, login, screen changes, keys, writable pictures and text fields. SetUp()
 * only writes the packages, so a test can still change files or managers before showBackground()
 * or openWindow() builds the screen. Time passes only through runFrames(), where 60 frames make a
 * second, and effects are read from element texts, captured colours, the managers and the recorded
 * shell calls.
 */
#include <gmock/gmock.h>

#include "MenuFixture.h"
#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "core/state/LevelUtil.h"
#include "core/state/TXAudioManager.h"
#include "core/state/TXUserData.h"
#include "core/ui/AbstractScene.h"
#include "core/ui/TXTextField.h"
#include "drive/RecordingShell.h"
#include "drive/Screens.h"
#include "services/TXFacebookManager.h"
#include "services/TXUserManager.h"

namespace torvixer {
namespace {

constexpr Point kSoundButton{100, 100};
constexpr Point kLoginButton{436, 100};
// Where the login button ends up once the code button is hidden, 136 units to the left. Taps on it
// must aim here after the first frames.
constexpr Point kLoginButtonWithoutCodes{300, 100};

// Makes the inherited members that the tests call public, and counts the two callbacks.
struct OpenScreen : AbstractScene {
    using AbstractScene::addBackground, AbstractScene::addTapArea, AbstractScene::isWaiting;
    using AbstractScene::makeWritablePicture, AbstractScene::runBehindWait, AbstractScene::updateEveryFrame;

    void update(float) override { ++updates; }
    void keyAdvancePressed() override { ++advances; }

    int updates = 0;
    int advances = 0;
};

class Screen : public MenuFixture<OpenScreen> {
protected:
    void SetUp() override {
        writePackagedFile("lang.zip", makeZip({{"language.xml", R"(<pack cc="GB"><language id="en">
            <g n="kart"><t n="super">Super</t></g>
            <g n="menu"><g n="ticker"><t n="tip1">Brake late</t></g>
              <g n="background"><t n="races_won">won</t><t n="logInNow_txt">Log in</t></g>
              <g n="waiting_for_facebook"><t n="waiting_txt">Wait</t></g></g></language></pack>)"}}));
        writePackagedFile(
            "background.zip",
            makePackage({buttonAt("sound_btn", kSoundButton), buttonAt("facebookLogin_btn", kLoginButton),
                         buttonAt("enterCode_btn", {600, 100}), textNamed("bcredits_txt"),
                         textNamed("name_txt"), textNamed("braces_txt"), textNamed("logInNow_txt"),
                         textNamed("tickerTxt")}));
        // The red veil over the black location picture makes the centre's colour tell whether the
        // overlay is up: red while waiting, black otherwise.
        writePackagedFile("waiting_for_facebook.zip",
                          makePackage({spriteAt("veil", kDesignCentre), textNamed("waiting_txt")}));
        // The built-in location's large picture is read from the package while it has no copy.
        writePackagedFile("at_large.jpg", makeJpeg(16, 16, kBlack));
        writePackagedFile("at_small.jpg", makeJpeg(16, 16, kBlack));
        // The glow's width of 100 is the base of the widths expected in the text field test.
        writePackagedFile("finger_glow.png", makePng(100, 50, kWhite, 0));
        writePackagedFile("finger_glow_down.png", makePng(100, 50));
    }

    void showBackground() {
        openWindow();
        screen->addBackground();
        runFrames();
    }

    // The element must exist, as the lookup is dereferenced at once.
    const std::string& textOf(std::string_view name) const { return screen->getTextByName(name)->text(); }
};

TEST_F(Screen, FillsTheDesignAreaWithTheDownloadedPictureOfTheLocation) {
    // White against the black picture in the package shows which file was read. It must lie there
    // before addBackground() looks for it.
    writeWritableFile("at_large.jpg", makeJpeg(64, 16, kWhite));
    showBackground();
    EXPECT_EQ(colorAt({1, 1}), kWhite);
    EXPECT_EQ(colorAt({798, 478}), kWhite);
}

TEST_F(Screen, ClosesTheGapOfTheCodeButtonOnceWhenThereAreNoCodes) {
    showBackground();
    // If the gap were closed again in a later frame, the button would have moved past its expected
    // place by now.
    runFrames(130);
    EXPECT_FALSE(screen->getButtonByName("enterCode_btn")->isVisible());
    EXPECT_EQ(screen->getButtonByName("facebookLogin_btn")->position(), kLoginButtonWithoutCodes);
    EXPECT_EQ(textOf("tickerTxt"), "BRAKE LATE");
}

TEST_F(Screen, CountsTheCreditsUpToTheRecordAndBackDown) {
    showBackground();
    const int start = TXUserManager::sharedManager()->getCredits();
    std::vector<int> gains{0};
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames();
            const int gain = std::stoi(textOf("bcredits_txt")) - start;
            // Records a value only when the label changes, so the list holds the steps and not the
            // frames.
            if (gain != gains.back()) gains.push_back(gain);
        }
    };
    TXUserManager::sharedManager()->addCredits(250);
    watch(400);
    // The label makes 103 steps after the initial 0. It starts with 20, 20, 20 and 10, and the
    // remaining 180 take 99 more, so the steps shrink towards the end.
    ASSERT_EQ(gains.size(), 104u);
    EXPECT_THAT(std::vector(gains.begin(), gains.begin() + 5), testing::ElementsAre(0, 20, 40, 60, 70));
    EXPECT_EQ(gains.back(), 250);

    TXUserManager::sharedManager()->addCredits(-3);
    watch(30);
    EXPECT_EQ(gains.back(), 247);
}

TEST_F(Screen, ShowsAndStoresTheMute) {
    // Set before the screen is built, so the button must take its first picture from the stored
    // state.
    TXAudioManager::sharedManager()->setMute(true);
    showBackground();
    EXPECT_EQ(colorAt(kSoundButton), kBlue);

    for (const bool muted : {false, true}) {
        tap(kSoundButton);
        EXPECT_EQ(colorAt(kSoundButton), muted ? kBlue : kGreen);
        EXPECT_EQ(TXAudioManager::sharedManager()->getMute(), muted);
        EXPECT_EQ(TXUserData::sharedUserData()->getMute(), muted);
    }
}

TEST_F(Screen, WaitsForALoginUntilItArrives) {
    showBackground();
    EXPECT_EQ(textOf("logInNow_txt"), "Log in");
    tap(kLoginButtonWithoutCodes);
    // The second tap comes while the screen already waits, and must not ask for another login.
    tap(kLoginButtonWithoutCodes);
    runFrames(5);
    EXPECT_EQ(takeShellCalls(), std::vector<ShellCall>{{"login"}});
    EXPECT_EQ(textOf("waiting_txt"), "Wait");
    EXPECT_EQ(colorAt(kDesignCentre), kRed);

    // Setting the name stands for the arrival of the login. The screen notices it within 62
    // frames, about a second.
    TXFacebookManager::NAME = "Ada";
    runFrames(62);
    EXPECT_EQ(colorAt(kDesignCentre), kBlack);
    EXPECT_EQ(textOf("name_txt"), "ADA");
    EXPECT_EQ(textOf("braces_txt"), fmt::format("0/{} won", TXUserManager::getTotalRaces(0)));
    EXPECT_FALSE(screen->getButtonByName("facebookLogin_btn")->isVisible());
}

TEST_F(Screen, CommonButtonsOpenTheirScreensAndSaveTheRecordWhateverTheName) {
    struct Row {
        const char* button;
        /// Empty: the screen stays on top.
        std::string opens;
        std::vector<ShellCall> calls;
    };
    const Row rows[] = {
        {"bgameCenter_btn", "", {}},
        {"bleaderboard_btn", "TorvixerLeaderboardPoints", {}},
        {"bachievements_btn",
         "TorvixerAchievements",
         {{"trackEvent", "/main_menu/achievements", "Achievements"}}},
        {"enterCode_btn", "TorvixerCodeWallet", {{"trackEvent", "/main_menu/enter_code", "Enter Code"}}},
        {"settings_btn", "TorvixerSettings", {}},
        {"help_btn", "TorvixerHowToPlay", {}},
        {"dev_tools", "DevToolsMenu", {}},
        {"facebookLogin_btn", "", {{"login"}}},
        {"unknown_btn", "", {}},
    };
    showBackground();
    const std::string ownScreen = runningScreen();
    for (const Row& row : rows) {
        takeShellCalls();
        // Changes the record in every round, so a file saved in an earlier round cannot pass for
        // this one.
        TXUserManager::sharedManager()->addCredits(1);
        // A loose item is enough, because the screen is handed it directly and goes by its name.
        // The layout has no button for most of these rows.
        const auto item = make<ImageItem>("green.png", "blue.png");
        item->setName(row.button);
        screen->onMenuItemPressed(*item);
        // Read before any frame runs, so the press itself must have saved the record.
        const JSONValuePtr saved = JSONText::Parse(readWritableFile("_user.json"));
        ASSERT_NE(saved, nullptr) << row.button;
        EXPECT_EQ(JSONUtil::intValueForKey(L"credits", saved->AsObject()),
                  TXUserManager::sharedManager()->getCredits())
            << row.button;

        runFrames(5);
        std::vector<ShellCall> calls = takeShellCalls();
        if (row.opens.empty()) {
            EXPECT_EQ(runningScreen(), ownScreen) << row.button;
        } else {
            EXPECT_EQ(runningScreen(), row.opens) << row.button;
            // What the new screen reports of itself comes after.
            calls.resize(std::min(calls.size(), row.calls.size()));
        }
        EXPECT_EQ(calls, row.calls) << row.button;
        while (Director::shared().depth() > 1) Director::shared().pop();
        // Longer than the 300 frames after which a login wait gives up, so the next row starts
        // without an overlay.
        runFrames(400);
        EXPECT_FALSE(screen->isWaiting()) << row.button;
    }
}

TEST_F(Screen, GivesUpOnALoginAfterFiveSeconds) {
    showBackground();
    tap(kLoginButtonWithoutCodes);
    // Five seconds are 300 frames; the two checks stand at 295 and 310.
    runFrames(295);
    EXPECT_TRUE(screen->isWaiting());
    runFrames(15);
    EXPECT_FALSE(screen->isWaiting());
}

TEST_F(Screen, RunsBlockingWorkOnceTheOverlayIsUp) {
    showBackground();
    std::vector<Color> seen;
    // The work itself takes the picture, so it records what the player sees while it blocks. One
    // red entry proves that the overlay came first and that the work ran once.
    screen->runBehindWait([&] { seen.push_back(colorAt(kDesignCentre)); });
    EXPECT_TRUE(seen.empty());
    runFrames(10);
    EXPECT_EQ(seen, std::vector{kRed});
    EXPECT_FALSE(screen->isWaiting());
}

TEST_F(Screen, IsReplacedOnceAndIgnoresThePlayerMeanwhile) {
    showBackground();
    // The director lets go of the replaced scene, and the screen is still read at the end.
    const auto keptAlive = screen->shared_from_this();
    const ScenePtr first = make<Scene>();
    screen->replaceScene(first);
    // Ignored, since a replacement is already under way.
    screen->replaceScene(make<Scene>());
    tap(kSoundButton);
    LevelUtil::BUTTON_ACCELERATE_DOWN = true;
    runFrames(2);
    EXPECT_NE(Director::shared().runningScene(), first.get());

    runFrames(20);
    EXPECT_EQ(Director::shared().runningScene(), first.get());
    EXPECT_FALSE(TXAudioManager::sharedManager()->getMute());
    EXPECT_EQ(screen->advances, 0);
}

TEST_F(Screen, TakesTheAdvanceKeyAndResumesItsOwnUpdateAfterBeingCovered) {
    openWindow();
    screen->updateEveryFrame();
    LevelUtil::BUTTON_ACCELERATE_DOWN = true;
    runFrames(10);
    // The flag was set once and ten frames ran, so the first poll that saw the key must also have
    // cleared it.
    EXPECT_EQ(screen->advances, 1);

    Director::shared().push(make<Scene>());
    runFrames(5);
    Director::shared().pop();
    runFrames();
    // Counting starts after the frame that brings the screen back. Exactly 3 updates in 3 frames
    // mean that the update was neither lost nor scheduled twice.
    screen->updates = 0;
    runFrames(3);
    EXPECT_EQ(screen->updates, 3);
}

TEST_F(Screen, IgnoresAKeyInTheFrameInWhichItIsCovered) {
    openWindow();
    // Keys are polled in every other frame; each round takes an odd number of this screen's frames.
    for (int round = 0; round < 2; ++round) {
        runFrames(3);
        LevelUtil::BUTTON_ACCELERATE_DOWN = true;
        Director::shared().push(make<Scene>());
        runFrames();
        // The covered screen must leave the key set. Taking it here also clears it, so it cannot
        // reach the screen after the pop.
        EXPECT_TRUE(LevelUtil::takeKey(LevelUtil::BUTTON_ACCELERATE_DOWN));
        Director::shared().pop();
        runFrames(2);
    }
    EXPECT_EQ(screen->advances, 0);
}

TEST_F(Screen, WritesToTheElementsThatExist) {
    openWindow();
    load({textNamed("class_txt"), textNamed("other_txt"), buttonAt("next_btn", {0, 0})});
    screen->setKartClassText("class_txt", 2, AbstractScene::LetterCase::Upper);
    // Names without an element, and elements of another kind, are passed over: absent_txt does not
    // exist and next_btn is no text. A text without a translation shows the filler.
    screen->translate("menu.", {"other_txt", "absent_txt", "next_btn"});
    for (const char* name : {"next_btn", "absent_btn", "class_txt"}) screen->setPagingEnabled(name, false);

    EXPECT_EQ(textOf("class_txt"), "SUPER");
    EXPECT_EQ(screen->getTextByName("class_txt")->color(), AbstractScene::kMediumColor);
    EXPECT_EQ(textOf("other_txt"), "# MISSING #");
    EXPECT_EQ(screen->getButtonByName("next_btn")->opacity(), 170);
}

TEST_F(Screen, GivesAWritablePictureOneSizeWithOrWithoutItsTwinAndMakesItTappable) {
    openWindow(2);
    writeWritableFile("single.png", makePng(200, 100));
    writeWritableFile("twinned.png", makePng(200, 100));
    writeWritableFile("twinned-hd.png", makePng(400, 200));
    EXPECT_EQ(OpenScreen::makeWritablePicture("absent.png"), nullptr);
    runFrames();

    for (const char* file : {"single.png", "twinned.png"}) {
        Sprite* picture = screen->add(OpenScreen::makeWritablePicture(file));
        picture->setAnchor({1, 0.5f});
        // Anchored at the middle of its right edge, a picture of 200 by 100 spans 500 to 700 and
        // 150 to 250. The taps lie 5 units to either side of those edges.
        picture->setPosition({700, 200});
        int taps = 0;
        screen->addTapArea(*picture, "banner_btn", [&taps] { ++taps; });
        for (const Point inside : {Point{505, 155}, {695, 245}}) tap(inside);
        for (const Point outside : {Point{495, 200}, {600, 255}, {705, 200}}) tap(outside);
        EXPECT_EQ(taps, 2) << file;
        // Removes the tap area before the counter that its callback refers to goes out of scope.
        screen->removeAllChildren();
    }
}

TEST_F(Screen, TextFieldTakesTheKeyboardOnATapAndLosesItWhenCovered) {
    openWindow();
    TXTextField* field = screen->addNew<TXTextField>();
    field->setPosition(kDesignCentre);
    runFrames(2);
    EXPECT_EQ(field->textField->text(), "< Tap Here >");
    // The hint is only shown; the field's value stays empty.
    EXPECT_EQ(field->getString(), "");

    tap(kDesignCentre + Point{80, 0});
    EXPECT_TRUE(field->isAttached());
    Input::type("i");
    EXPECT_EQ(field->getString(), "i");

    Director::shared().push(make<Scene>());
    runFrames();
    EXPECT_FALSE(field->isAttached());
}

TEST_F(Screen, TextFieldsGlowFollowsTheTextUnlessItIsFixed) {
    openWindow();
    TXTextField* field = screen->addNew<TXTextField>();
    field->setPosition(kDesignCentre);
    runFrames();
    const auto glowWidth = [&] {
        // The glow follows the text in a frame, not at once in setString().
        runFrames();
        return Input::itemAt(kDesignCentre)->windowBox().width;
    };

    field->setString("a rather long name");
    EXPECT_NEAR(glowWidth(), field->textField->size().width, 0.01f);
    field->setString("i");
    // A short text does not shrink the glow below 50, half its picture's width. A fixed scale of 3
    // gives 3 * 100 = 300 whatever the text.
    EXPECT_NEAR(glowWidth(), 50, 0.01f);
    field->fixedGlowScaleX = 3;
    EXPECT_NEAR(glowWidth(), 300, 0.01f);
}

}  // namespace
}  // namespace torvixer
