/*
 * Gives the service tests short access to the user and server singletons, JSON as narrow text and
 * a zipped language pack. The accessors return the shared objects themselves, so what a test
 * changes through them is seen by the code under test.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/data/StringUtil.h"
#include "services/TXServerManager.h"
#include "services/TXUserManager.h"
#include "support/TestFiles.h"

namespace torvixer {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* kClubRace = "ios_career_club_at1";

inline TXUserManager& record() {
    return *TXUserManager::sharedManager();
}

inline TXServerManager& client() {
    return *TXServerManager::sharedManager();
}

inline std::string textOf(const JSONObject& members) {
    return StringUtil::narrow(JSONValue(members).Stringify());
}

/// A pack for Great Britain (country id 44) with the two error texts and a greeting.
inline std::string makeLanguagePack(const std::string& language, const std::string& stamp,
                                    const std::string& greeting) {
    // The arguments go into the XML unescaped, so they must not contain markup characters such as
    // & or <.
    const std::string xml = fmt::format(
        R"(<pack ccId="44" cc="GB" updated="{}"><language id="{}"><text key="greeting">{}</text>)"
        R"(<group key="error"><text key="000000">No luck</text><text key="300007">Bad code</text></group>)"
        R"(</language></pack>)",
        stamp, language, greeting);
    return makeZip({{"language.xml", xml}});
}

}  // namespace torvixer
