/*
 * Reads level dictionaries out of a zip archive and checks when the parsed result is reused. The
 * name "uk2" leads to the entry uk2.plist in uk.zip.
 */
#include <gtest/gtest.h>

#include "core/data/DictionaryUtil.h"
#include "core/data/FileUtil.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

void installLevel(const std::string& width) {
    writeWritableFile("uk.zip", makeZip({{"uk1.plist", "<plist><dict>"},
                                         {"uk2.plist", "<plist><dict><key>width</key><string>" + width +
                                                           "</string><key>list</key><array><string>1</string>"
                                                           "</array></dict></plist>"}}));
}

TEST(LevelDictionary, IsParsedOnceUntilItsArchiveIsRewritten) {
    installLevel("1.5");
    const auto first = FileUtil::getDictionaryForLevel("uk2");
    // In turn: a truncated plist, an entry the archive lacks, an archive that does not exist, and
    // an empty name. None of them disturbs the dictionary already held for uk2.
    for (const char* unusable : {"uk1", "uk3", "us1", ""}) {
        EXPECT_EQ(FileUtil::getDictionaryForLevel(unusable), nullptr) << unusable;
    }
    EXPECT_EQ(FileUtil::getDictionaryForLevel("uk2"), first);

    installLevel("2.5");
    EXPECT_EQ(DictionaryUtil::floatValueForKey("width", *FileUtil::getDictionaryForLevel("uk2")), 2.5f);
    // The earlier dictionary keeps its own values after the archive has changed.
    EXPECT_EQ(DictionaryUtil::floatValueForKey("width", *first), 1.5f);
    EXPECT_EQ(DictionaryUtil::stringValueForKey("list", *first), "");
}

}  // namespace
}  // namespace torvixer
