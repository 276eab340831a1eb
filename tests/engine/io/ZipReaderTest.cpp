/*
 * Packs small archives with makeZip and reads them back through ZipReader, by name and by
 * position, from a packaged file and from memory. A reader or an entry that cannot be had comes
 * back as an empty optional, whether the cause is a wrong name, a cap or damage.
 */
#include "engine/io/ZipReader.h"

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace torvixer {
namespace {

TEST(ZipReader, ReadsEntriesByNameAndPositionFromFileAndMemory) {
    const std::string zip = makeZip({{"menu/b.png", "second letter"}, {"empty", ""}, {"a", "first"}});
    writePackagedFile("pack.zip", zip);

    // Both ways of opening must pass the same checks. Entries keep the order in which they were
    // packed, names are matched by case, and position 3 is one past the last.
    for (const auto& reader : {ZipReader::open("pack.zip"), ZipReader::fromBytes(toBytes(zip))}) {
        ASSERT_TRUE(reader);
        ASSERT_EQ(reader->entries().size(), 3u);
        EXPECT_EQ(reader->entries()[0].name, "menu/b.png");
        EXPECT_EQ(reader->entries()[0].size, 13u);
        EXPECT_EQ(reader->read("a"), toBytes("first"));
        EXPECT_EQ(reader->readAt(0), toBytes("second letter"));
        EXPECT_EQ(reader->readAt(1), Bytes());
        EXPECT_FALSE(reader->read("A"));
        EXPECT_FALSE(reader->readAt(3));
    }
    EXPECT_FALSE(ZipReader::readEntry("missing.zip", "a"));
}

TEST(ZipReader, RefusesAnEntryThatUnpacksBeyondTheCap) {
    const auto reader = ZipReader::fromBytes(
        toBytes(makeZip({{"bomb", std::string(ZipReader::kMaxEntryBytes + 1, 0)}, {"small", "12345"}})));
    EXPECT_FALSE(reader->read("bomb"));
    EXPECT_FALSE(reader->read("small", 4));
    EXPECT_TRUE(reader->read("small", 5));
}

TEST(ZipReader, DamageAnywhereGivesTheTrueContentOrNothing) {
    const std::string content = "The quick brown fox jumps over the lazy dog, and the quick dog jumps back.";
    const Bytes zip = toBytes(makeZip({{"text", content}}));

    // Damages one byte at a time, starting from a fresh copy on each pass.
    for (std::size_t at = 0; at < zip.size(); ++at) {
        Bytes damaged = zip;
        // Flips four of the eight bits, so the byte is sure to change.
        damaged[at] ^= 0x55;
        const auto reader = ZipReader::fromBytes(damaged);
        const auto read = reader ? reader->readAt(0) : std::nullopt;
        // Some bytes do not affect the content, so a correct read is allowed as well as none. An
        // absent result is replaced by the expected text, which leaves wrong content as the only
        // failure.
        EXPECT_EQ(read.value_or(toBytes(content)), toBytes(content)) << "byte " << at;
        // Tries lengths from 0 up to about half the archive. A zip keeps its directory at the end,
        // so these pieces have lost it and must not open.
        EXPECT_FALSE(ZipReader::fromBytes({zip.begin(), zip.begin() + at / 2})) << "cut at " << at / 2;
    }
}

}  // namespace
}  // namespace torvixer
