// The choice of controls before the first race, in every language.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "menus/Fixtures.h"
#include "support/BuiltContent.h"

namespace torvixer {
namespace {

/// A way to drive, in the words of a screen.
struct Way {
    std::string name;
    std::string description;
    bool operator==(const Way&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Way& way) {
    return out << way.name << " (" << way.description << ")";
}

/// The settings' cards, in the order of their headings and descriptions.
constexpr const char* kSchemeButtons[] = {"autoSteer_btn", "manualA_btn", "manualB_btn"};

bool lies(const Element& inner, const Element& outer) {
    return outer.box().contains(inner.box().centre());
}

class ControlChoice : public testing::TestWithParam<std::string> {
protected:
    /// What the settings show on the card of the way that is chosen now: the one whose button is off.
    Way chosenInSettings() {
        journey.play("open TorvixerSettings");
        std::optional<Element> card;
        for (const char* button : kSchemeButtons) {
            if (!element(button).isEnabled()) {
                EXPECT_FALSE(card) << "two ways are chosen";
                card = element(button);
            }
        }
        if (!card) return {};
        Way way;
        for (int info = 1; info <= 6; ++info) {
            const Element text = element(fmt::format("controlsInfo{}_txt", info));
            if (lies(text, *card)) (info % 2 == 1 ? way.name : way.description) = text.text();
        }
        return way;
    }

    /// Which way the choice offers on a button, and what the player then drives with.
    std::pair<Way, Way> choose(const char* button, const char* name, const char* description) {
        journey.play("open TorvixerChooseControls");
        const Way offered{element(name).text(), element(description).text()};
        journey.play(fmt::format("tap {}\nuntil TorvixerLoadingScene", button));
        return {offered, chosenInSettings()};
    }

    Journey journey{{.width = 800, .height = 480, .locale = GetParam()}};
};

// A new player's throttle type is whatever the stored preferences give when there are none, and "manual"
// keeps it: the choice must call that way what the settings call it.
TEST_P(ControlChoice, NamesEachWayAsTheSettingsDoForANewPlayer) {
    const auto [manual, manualGot] = choose("manual_btn", "fullManual_txt", "controlsInfo6_txt");
    EXPECT_EQ(manual, manualGot);
    const auto [automatic, automaticGot] = choose("auto_btn", "autoSteer_txt", "controlsInfo2_txt");
    EXPECT_EQ(automatic, automaticGot);

    std::set<std::string> names;
    for (int info : {1, 3, 5}) names.insert(element(fmt::format("controlsInfo{}_txt", info)).text());
    EXPECT_EQ(names.size(), 3u) << "the settings give two ways one name";
}

INSTANTIATE_TEST_SUITE_P(, ControlChoice, testing::ValuesIn(builtLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace torvixer
