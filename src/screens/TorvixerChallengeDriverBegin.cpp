/*
 * Introduces the next driver and takes a name for them. The field starts with the name kept from
 * an earlier round, or empty over a default; update() turns what is typed into capitals, and a
 * menu press stores it before anything else happens. Names are kept in LevelUtil under the
 * driver's id.
 */
#include "screens/TorvixerChallengeDriverBegin.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/state/LevelUtil.h"
#include "core/ui/TXTextField.h"
#include "screens/ChallengeStandings.h"

namespace torvixer {
namespace {

constexpr Point kKartPosition{640, 230};
constexpr Point kNamePosition{630, 350};
constexpr float kNameFontSize = 22;
constexpr float kNameBoxWidth = 232;
/// A longer name shrinks to stay in its box.
constexpr float kNameWidth = 180;

std::string defaultName() {
    return fmt::format("{} {}", AbstractScene::getText("menu.challenge.player"),
                       LevelUtil::CURRENT_CHALLENGER_ID);
}

}  // namespace

bool TorvixerChallengeDriverBegin::init() {
    if (!AbstractScene::init()) return true;
    addStandingsLook("challenge_start_race.zip");
    // The round counts from 0 and is shown from 1.
    setText("roundAndCountry_txt",
            fmt::format("{} {} - {}", getText("menu.challenge.round"), LevelUtil::CHALLENGE_ROUND + 1,
                        toUpperCase(LevelUtil::CURRENT_TRACK)));
    translate("menu.challenge_start_race.", {"leaderboard_txt", "tapTo_txt", "race_txt"});
    addNameField();
    addKartOf(LevelUtil::CURRENT_CHALLENGER_ID, kKartPosition);
    updateEveryFrame();
    return true;
}

void TorvixerChallengeDriverBegin::addNameField() {
    setVisible("playerName_txt", false);
    const std::string placeholder = defaultName();
    // These statics are set before the field is made, as they are not passed to it.
    TXTextField::DEFAULT_TEXT = placeholder;
    TXTextField::FONT_SIZE = kNameFontSize;
    TXTextField::FONT_NAME = FONT_NAME;
    nameField = addNew<TXTextField>("driverName");
    nameField->setPosition(kNamePosition);
    nameField->setGlowWidth(kNameBoxWidth);
    const std::string name = driverNameOr(LevelUtil::CURRENT_CHALLENGER_ID, placeholder);
    // A default name is left as the placeholder and not entered as text, so the driver need not
    // delete it first.
    if (name != placeholder) nameField->setString(name);
}

void TorvixerChallengeDriverBegin::update(float /*dt*/) {
    nameField->setString(toUpperCase(nameField->getString()));
    TextInput& input = *nameField->textField;
    // The divisor is at least 180, so a short or empty name keeps scale 1, while one 240 wide
    // shrinks to 180 / 240 = 0.75.
    input.setScale(kNameWidth / std::max(input.size().width, kNameWidth));
}

void TorvixerChallengeDriverBegin::onMenuItemPressed(MenuItem& item) {
    // Comes first because the branches below may leave the screen, and the name would go with it.
    storeName();
    if (item.name() == "nextRace_btn") {
        resumeRace();
    } else {
        ChallengeTurnScreen::onMenuItemPressed(item);
    }
}

void TorvixerChallengeDriverBegin::storeName() const {
    const std::string& typed = nameField->getString();
    // An emptied field falls back to the default, so a driver is never stored without a name.
    LevelUtil::CHALLENGER_NAMES[LevelUtil::CURRENT_CHALLENGER_ID] = typed.empty() ? defaultName() : typed;
}

}  // namespace torvixer
