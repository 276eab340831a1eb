/*
 * Checks that Settings keeps its values in settings.txt and copes with damaged or foreign line
 * ends. A restart is imitated by moving to a new writable folder that holds a given file, and the
 * tests rely on Settings then reading that file afresh. The file is a sorted list of key=value
 * lines, and a setter has written it by the time it returns.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Workers.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

/// Starts over in a new writable folder that holds this settings file.
void restartWith(const std::string& file) {
    // Numbers the folders 1, 2, 3 and so on across tests, so no restart meets a file from an
    // earlier one.
    static int run = 0;
    Files::setWritableFolder(scratchPath(std::to_string(++run)));
    writeWritableFile("settings.txt", file);
}

TEST(Settings, KeepsEveryKindOfValueBetweenRuns) {
    // The length is spelled out because the text holds a zero byte, where a plain literal would
    // end. The equals sign and line feed would break up a line if stored as they are, and %41 must
    // come back as itself and not as the letter A.
    const std::string awkward("a=b\n100%41\0\xFF é%", 16);
    Settings::setBool("mute", false);
    Settings::setInt("kart", -3);
    Settings::setString(awkward, awkward);
    Settings::setString("empty", "");

    // The argument is read from the old folder before the function switches to the new one.
    restartWith(readWritableFile("settings.txt"));

    EXPECT_FALSE(Settings::getBool("mute", true));
    EXPECT_EQ(Settings::getInt("kart"), -3);
    EXPECT_EQ(Settings::getString(awkward), awkward);
    EXPECT_EQ(Settings::getString("empty", "fallback"), "");
    EXPECT_EQ(Settings::getInt("unset", 7), 7);
}

TEST(Settings, ADamagedFileGivesTheDefaultsAndIsReplaced) {
    const std::string damaged[] = {"kart=2\nno value\n", "kart=2\nx=%4\n", "kart=2\nx=\x01\n",
                                   "kart=2\nx=" + std::string(2 << 20, 'x') + "\n"};
    for (const std::string& file : damaged) {
        restartWith(file);
        // Each file begins with a valid kart=2, yet the default 1 comes back: one bad line, or too
        // large a file, discards the whole content. The next setter then writes a file with
        // nothing but its own key.
        EXPECT_EQ(Settings::getInt("kart", 1), 1) << file.substr(0, 20);
        Settings::setInt("kart", 3);
        EXPECT_EQ(readWritableFile("settings.txt"), "kart=3\n");
    }
}

TEST(Settings, ReadsLinesThatEndInCrLfOrLackTheLastLineEnd) {
    const std::string files[] = {"guid=abcd\r\nform_optIn=true\r\nkart=2\r\n",
                                 "guid=abcd\nform_optIn=true\nkart=2",
                                 "guid=abcd\r\nform_optIn=true\r\n\r\nkart=2"};
    for (const std::string& file : files) {
        restartWith(file);
        EXPECT_EQ(Settings::getString("guid"), "abcd") << file;
        EXPECT_EQ(Settings::getString("form_optIn"), "true") << file;
        EXPECT_EQ(Settings::getInt("kart", 1), 2) << file;

        Settings::setInt("kart", 3);
        // The rewrite sorts the keys and ends each line with a bare line feed, whatever the file
        // used before.
        EXPECT_EQ(readWritableFile("settings.txt"), "form_optIn=true\nguid=abcd\nkart=3\n") << file;
    }
}

TEST(SettingsThreads, LosesNoWriteFromTwoThreads) {
    constexpr int kKeys = 40;
    for (const std::string prefix : {"a", "b"}) {
        // The prefix is copied into the job, since the loop variable is gone before the job need
        // have run.
        Workers::start([prefix] {
            for (int i = 0; i < kKeys; ++i) Settings::setInt(prefix + std::to_string(i), i);
        });
    }
    Workers::waitUntilIdle();

    restartWith(readWritableFile("settings.txt"));
    for (const std::string prefix : {"a", "b"}) {
        // The fallback -1 is a value that no key was given, so a lost write cannot pass for a
        // stored one.
        for (int i = 0; i < kKeys; ++i) EXPECT_EQ(Settings::getInt(prefix + std::to_string(i), -1), i);
    }
}

}  // namespace
}  // namespace torvixer
