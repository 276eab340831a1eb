#include "support/WayOut.h"

#include <vector>

#include "drive/Elements.h"

namespace torvixer {
namespace {

constexpr int kFramesToAnswerAButton = 30;
constexpr int kFramesToLeaveUnasked = 600;

bool leavesWithin(Journey& journey, const std::function<bool()>& hasLeft, int frames) {
    for (int i = 0; i < frames; ++i) {
        journey.play("step 1");
        if (hasLeft()) return true;
    }
    return false;
}

/// Whether one of the buttons on show leads on.
bool leadsOn(Journey& journey, const std::function<bool()>& hasLeft) {
    std::vector<std::string> buttons;
    for (const Element& element : Element::all()) {
        if (element.kind() == "button") buttons.push_back(element.node->name());
    }
    for (const std::string& button : buttons) {
        if (journey.can("tap " + button) && leavesWithin(journey, hasLeft, kFramesToAnswerAButton))
            return true;
    }
    return false;
}

/// The desktop's Escape, the start key: it pauses a race, whose pause button lies half off the window.
bool startKeyLeaves(Journey& journey, const std::function<bool()>& hasLeft) {
    // Up first, in case the key was held already, so that the press is a new one.
    return journey.can("key up escape") && journey.can("key down escape") && journey.can("key up escape") &&
           leavesWithin(journey, hasLeft, kFramesToAnswerAButton);
}

}  // namespace

const std::set<std::string>& screensWithoutWayOut() {
    static const std::set<std::string> screens = {"CurlTest",         "DravoMenuScene", "HelloWorld",
                                                  "LanguageTestBed",  "NodeTestBed",    "TextureTestBed",
                                                  "TorvixerTextEntry"};
    return screens;
}

bool findsWayOut(Journey& journey, const std::function<bool()>& hasLeft) {
    if (journey.can("tap close_btn") || journey.can("tap back_btn")) {
        return leavesWithin(journey, hasLeft, kFramesToAnswerAButton);
    }
    // A screen that must first get ready, such as the loading scene, shows its button only then.
    return leadsOn(journey, hasLeft) || startKeyLeaves(journey, hasLeft) ||
           leavesWithin(journey, hasLeft, kFramesToLeaveUnasked) || leadsOn(journey, hasLeft);
}

}  // namespace torvixer
