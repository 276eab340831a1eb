#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace torvixer {

/// The prize competition of the player's country, as its language pack describes it. The answers follow
/// the clock, so a competition opens and closes while the game runs. Safe on any thread.
class CompetitionInfo {
public:
    /// The pack's texts, unchecked. A flag is set by exactly "y".
    struct Values {
        std::string hasCodes;
        std::string track;
        std::string targetTime;
        std::string league;
        std::string openDate;
        std::string closeDate;
        std::string minVersionIOS;
        std::string form_firstName;
        std::string form_lastName;
        std::string form_emailAddress;
        std::string form_address1;
        std::string form_address2;
        std::string form_dob;
        std::string form_postCode;
        std::string form_code;
        std::string hasOptIn1st;
        std::string preCompURL;
    };

    /// Replaces all the values in one step. `valueOf` is asked for each by its name in `Values`.
    static void load(const std::function<std::string(const std::string& name)>& valueOf);
    static Values values();

    static bool isCompetitionRunning();
    /// Whether the competition is announced but not open yet.
    static bool isPreCompetitionRunning();
    static bool hasPreCompURL();

    static std::string getTrack();
    static std::string getLocation();
    /// The kart class, 1 to 3.
    static int getLeague();
    /// Seconds; 0 means no target.
    static float getTargetTime();

    static bool competitionHasCodes();
    static bool competitionHasOptIn() { return isSet(&Values::hasOptIn1st); }
    /// The most characters that a prize code may have.
    static constexpr unsigned getCodeLimit() { return 22; }

    static bool firstNameRequired() { return isSet(&Values::form_firstName); }
    static bool lastNameRequired() { return isSet(&Values::form_lastName); }
    static bool emailRequired() { return isSet(&Values::form_emailAddress); }
    static bool address1Required() { return isSet(&Values::form_address1); }
    static bool address2Required() { return isSet(&Values::form_address2); }
    static bool dateOfBirthRequired() { return isSet(&Values::form_dob); }
    static bool postcodeRequired() { return isSet(&Values::form_postCode); }
    static bool codeRequired() { return isSet(&Values::form_code); }

private:
    static bool isSet(std::string Values::*flag);
};

/// Reads "YYYY-MM-DD hh:mm:ss" as local standard time; 0 for a shorter text.
std::time_t stringToTime(const std::string& text);

}  // namespace torvixer
