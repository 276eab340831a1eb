#pragma once

#include <initializer_list>

#include "core/ui/DravoMenuScene.h"

namespace torvixer {

/// The base of the game's screens. It adds what they share: the location's picture, the top bar with its
/// counters and common buttons, the wait overlay, the cross-fade to the next screen and the advance key, and
/// the small vocabulary in which screens are written. An operation on a named element does nothing when the
/// layout has no such element.
class AbstractScene : public DravoMenuScene {
public:
    static constexpr const char* MENU_FONT_NAME = DEFAULT_FONT_NAME;
    static constexpr Color kEasyColor{138, 244, 20};
    static constexpr Color kMediumColor{244, 194, 20};
    static constexpr Color kHardColor{228, 31, 31};

    enum class LetterCase { AsWritten, Upper };

    bool init() override;
    /// Acts on the common buttons, and saves the player record whatever the name.
    void onMenuItemPressed(MenuItem& item) override;

    /// Stops the screen's timers and update at once and cross-fades a few frames later. From then on the
    /// screen ignores presses and further replacements.
    void replaceScene(ScenePtr scene);

    /// The language pack's text.
    static std::string getText(const std::string& key);
    /// The same with `value` in place of its "[X]".
    static std::string getText(const std::string& key, std::string_view value);
    static std::string toUpperCase(std::string text);
    static std::string toLowerCase(std::string text);
    static std::string kartClassName(int kartType);
    static Color kartClassColor(int kartType);

    using Node::setVisible;
    void setVisible(std::string_view name, bool visible);
    void setVisible(std::initializer_list<std::string_view> names, bool visible);
    void setText(std::string_view name, std::string_view text);
    /// A disabled package button shows its pressed picture, which marks the chosen one of a group.
    void setEnabled(std::string_view name, bool enabled);
    /// For paging and arrow buttons: also greys the button out while it is disabled.
    void setPagingEnabled(std::string_view name, bool enabled);
    /// For a form: its submit button and that button's caption are grey until it can be sent.
    void setSubmitEnabled(bool enabled);
    /// Exchanges the normal and pressed pictures of a button that shows a state.
    static void swapLooks(ImageItem& button);
    /// The class's word in the class's colour.
    void setKartClassText(std::string_view name, int kartType, LetterCase letters = LetterCase::AsWritten);
    void applyTranslation(std::string_view name, const std::string& key);
    /// Gives each element the text whose key is `prefix` followed by the element's name.
    void translate(const std::string& prefix, std::initializer_list<std::string_view> names);

protected:
    void appeared() override;
    bool acceptsPresses() const override { return !replacing && !workWaiting; }

    /// The large picture of the location and the full top bar.
    void addBackground();
    /// The picture of the location and the plain top bar.
    void addBasicBackground(bool small);
    /// The small basic background and `package`, with no title and no back button.
    void addPopupLook(const std::string& package);
    /// The small picture also stands in for a large one that has not been downloaded.
    void addBackgroundImage(bool small);
    /// Where the location's large picture is read from: where it is downloaded to, or, for the built-in
    /// location while there is no copy, the app package.
    static std::string largeBackgroundPicture();
    /// Fills the top bar and keeps it up to date.
    void onAfterBackgroundAdded();
    /// Removes every child, so that the screen can be built again from its background up.
    void clearScreen();
    /// Where a development build may add buttons of its own.
    void addDevTools() {}

    /// Stretches the picture over the design area, on top of what is at `z`. Null when it is missing.
    Sprite* addFullPicture(const std::string& picture, int z = 0);
    /// A picture of the writable folder, scaled to design units whether or not it has an "-hd" twin there.
    /// Null when it is missing.
    static std::shared_ptr<Sprite> makeWritablePicture(const std::string& file);
    /// Lays a button that glows under the finger over a picture that is a child of the screen.
    ImageItem* addTapArea(const Node& picture, const std::string& name, std::function<void()> onTap);

    /// Call it in init(): the screen's update() then runs each frame, from whenever the screen has appeared.
    void updateEveryFrame() { hasOwnUpdate = true; }
    /// Runs 30 times a second. An override takes the latches it wants with LevelUtil::takeKey.
    virtual void updateKeys();
    /// Enter or Space: the screen's main button.
    virtual void keyAdvancePressed() {}

    /// Shows the wait overlay, runs `work` once that has been drawn, and removes the overlay.
    void runBehindWait(std::function<void()> work);
    /// The same, but the overlay stays until somebody removes it.
    void showWaitThen(std::function<void()> work);
    void addFacebookWait();
    void addFacebookWaitTimeOut();
    void removeFacebookWait();
    bool isWaiting() const { return waitLayer != nullptr; }

    /// Runs when the background is added and whenever the login changes. An override calls this one last.
    virtual void updateFacebook();
    void updateBackgroundHUD();
    void swapMuteButtonSprites();
    void doFacebookLogin();
    void doTorvixerLeaderboardPoints();

private:
    void doReplaceScene();
    void checkFacebook();
    void updateCredits();
    void closeEnterCodeGap();
    void toggleMute();

    ScenePtr pendingScene;
    bool replacing = false;
    int replaceTicks = 0;
    bool hasOwnUpdate = false;

    Layer* waitLayer = nullptr;
    bool workWaiting = false;

    bool shownLoggedIn = false;
    bool shownMuted = false;
    bool tickerPending = true;
};

}  // namespace torvixer
