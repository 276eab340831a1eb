/*
 * Exercises Files against the real file system: looking up names in package folders, reading under
 * a size cap, replacing files whole, clearing leftovers and naming -hd twins. Several tests count
 * the entries of the writable folder, because a temporary file that a write leaves behind shows up
 * only there. Those that expect an exact count need the folder to be empty when they start.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "engine/io/Workers.h"
#include "support/KilledSave.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

namespace fs = std::filesystem;

std::ptrdiff_t filesInWritableFolder() {
    // A default-constructed iterator marks the end. The count covers folders and links too, but
    // does not look inside subfolders.
    return std::distance(fs::directory_iterator(Files::writablePath()), {});
}

TEST(Files, FindsRelativeNamesInTheFirstPackageFolderThatHasThem) {
    for (const char* folder : {"front", "back"}) fs::create_directory(scratchPath(folder));
    Files::write(scratchPath("front/both"), "front");
    Files::write(scratchPath("back/both"), "back");
    Files::write(scratchPath("back/only"), "only");
    writeWritableFile("saved", "saved");
    // The order decides: "both" is in the two folders and the front one wins, while "only" is
    // found by going on to the second. A folder may be given with or without its closing slash.
    Files::setPackageFolders({scratchPath("front"), scratchPath("back/")});

    EXPECT_EQ(Files::read("both"), toBytes("front"));
    EXPECT_EQ(Files::size("only"), 4u);
    // Relative names are looked up in the package folders alone. A saved file needs its full path.
    EXPECT_FALSE(Files::exists("saved"));
    EXPECT_EQ(Files::read(Files::writablePath() + "saved"), toBytes("saved"));
}

TEST(Files, ReadsNothingButPlainFilesWithinTheCap) {
    const std::string path = writeWritableFile("four", "1234");
    // Opening a pipe that has no writer normally blocks, so a reader that does not guard against
    // it would hang this test instead of failing it.
    ASSERT_EQ(mkfifo(scratchPath("pipe").c_str(), S_IRWXU), 0);

    EXPECT_TRUE(Files::read(path, 4));
    // The cap is inclusive: four bytes pass a cap of 4 and are refused at 3, with no shortened
    // result.
    EXPECT_FALSE(Files::read(path, 3));
    EXPECT_EQ(Files::read(writeWritableFile("empty", "")), Bytes());
    for (const std::string& name :
         {scratchPath("pipe"), scratchPath(), scratchPath("missing"), std::string()}) {
        EXPECT_FALSE(Files::read(name)) << name;
        EXPECT_EQ(Files::size(name), 0u) << name;
    }
}

TEST(Files, TellAnUnreadableFileFromAMissingOne) {
    using enum Files::Reading::Outcome;
    const std::string four = writeWritableFile("four", "1234");
    ASSERT_EQ(mkfifo(scratchPath("pipe").c_str(), S_IRWXU), 0);
    // The reason is filled in only for Unreadable. A path that goes on below a plain file counts
    // as Unreadable and not as Missing, because the system reports a different error for it. Two
    // of the reasons are the system's own wording, so they depend on the platform's messages.
    const struct {
        std::string name;
        std::size_t maxBytes;
        Files::Reading::Outcome outcome;
        std::string reason;
    } cases[] = {
        {four, 4, Read, ""},
        {four, 3, TooLarge, ""},
        {scratchPath("missing"), 4, Missing, ""},
        {scratchPath(), 4, Unreadable, "Is a directory"},
        {scratchPath("pipe"), 4, Unreadable, "not a plain file"},
        {four + "/inside", 4, Unreadable, "Not a directory"},
    };
    for (const auto& [name, maxBytes, outcome, reason] : cases) {
        const Files::Reading reading = Files::readReporting(name, maxBytes);
        EXPECT_EQ(reading.outcome, outcome) << name;
        EXPECT_EQ(reading.reason, reason) << name;
        EXPECT_EQ(reading.bytes, outcome == Read ? toBytes("1234") : Bytes()) << name;
    }
}

TEST(Files, WritesForThisUserAlone) {
    const std::string path = Files::writablePath("record");
    ASSERT_TRUE(Files::write(path, "secret", Files::Durability::Synced));

    // Only the owner may read or write the file, and only the owner may enter the folder around
    // it.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(Files::writablePath()).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(Files::remove(path));
    // Once the record is removed nothing remains, so the synced write left no temporary file.
    EXPECT_EQ(filesInWritableFolder(), 0);
}

TEST(Files, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const std::string path = writeWritableFile("record", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit. A process without privileges could not raise the hard limit
    // again, and the usual value has to come back below.
    const rlimit fullDisk{10, usual.rlim_max};
    // Going over the limit raises this signal, which ends the process by default. When it is
    // ignored, the write fails with an error that Files can report.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &fullDisk);
    // The limit lets 10 of the 100 bytes through, so the failure comes after writing has begun.
    const bool written = Files::write(path, std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(readWritableFile("record"), "old");
    // The one entry is the old record, so the half-written file was cleaned up as well.
    EXPECT_EQ(filesInWritableFolder(), 1);
    EXPECT_FALSE(Files::write(Files::writablePath("no/folder"), "x"));
    EXPECT_FALSE(Files::write("relative", "x"));
}

TEST(Files, ClearsAwayWhatKilledWritesLeftAndNothingElse) {
    fs::create_directory(Files::writablePath("server"));
    // Near misses of the name "a.Ab12Cd.torvixer-tmp": another ending, five characters in place of
    // six, a hyphen among them, a trailing tilde, nothing before the first dot, and a full match
    // inside a subfolder. The cleanup must leave them alone.
    const std::string others[] = {"notes.abcdef",
                                  "_user.json.Ab12Cd",
                                  "a.Ab12C.torvixer-tmp",
                                  "a.Ab-2Cd.torvixer-tmp",
                                  "a.Ab12Cd.torvixer-tmp~",
                                  ".Ab12Cd.torvixer-tmp",
                                  "server/a.Ab12Cd.torvixer-tmp"};
    for (const std::string& name : others) writeWritableFile(name, "mine");
    fs::create_directory(Files::writablePath("folder.Ab12Cd.torvixer-tmp"));
    fs::create_symlink(writeWritableFile("target", "mine"), Files::writablePath("link.Ab12Cd.torvixer-tmp"));
    // Two rounds save the same record, and each must leave a file of its own. If both used one
    // temporary name, the cleanup would find one file and not two.
    for (int kill = 0; kill < 2; ++kill) {
        ASSERT_TRUE(killedWhileSaving([] {
            stopBeforeRenaming("record");
            Files::write(Files::writablePath("record"), "new");
        }));
    }
    const std::ptrdiff_t left = filesInWritableFolder();

    EXPECT_EQ(Files::removeUnfinishedWrites(), 2);
    EXPECT_EQ(filesInWritableFolder(), left - 2);
    for (const std::string& name : others) EXPECT_EQ(readWritableFile(name), "mine") << name;
    EXPECT_TRUE(fs::is_directory(Files::writablePath("folder.Ab12Cd.torvixer-tmp")));
    EXPECT_TRUE(fs::is_symlink(Files::writablePath("link.Ab12Cd.torvixer-tmp")));
}

TEST(Files, NamesHighResolutionTwins) {
    // The suffix goes before the extension of the last path part. A dot or an -hd in a folder name
    // does not count, and neither does -hdr. Adding or removing the suffix twice gives the same as
    // doing it once.
    const std::pair<std::string, std::string> twins[] = {{"kart.png", "kart-hd.png"},
                                                         {"/a.b/kart", "/a.b/kart-hd"},
                                                         {"/x-hd/a.b.plist", "/x-hd/a.b-hd.plist"},
                                                         {"a-hdr.png", "a-hdr-hd.png"}};
    for (const auto& [plain, twin] : twins) {
        EXPECT_EQ(Files::withHdSuffix(plain), twin);
        EXPECT_EQ(Files::withHdSuffix(twin), twin);
        EXPECT_EQ(Files::withoutHdSuffix(twin), plain);
        EXPECT_EQ(Files::withoutHdSuffix(plain), plain);
    }
}

TEST(FilesThreads, AReaderSeesOneWholeVersion) {
    // The versions differ in both letter and length, so a mixed or cut-off read equals neither of
    // them.
    const std::string versions[] = {std::string(50000, 'a'), std::string(70000, 'b')};
    const std::string path = writeWritableFile("shared", versions[0]);
    for (const std::string& version : versions) {
        Workers::start([&] {
            for (int i = 0; i < 50; ++i) EXPECT_TRUE(Files::write(path, version));
        });
    }

    // Reads for as long as a writer is busy. The loop also keeps path and versions alive until the
    // jobs, which hold references to them, are done.
    while (!Workers::areIdle()) {
        const std::string seen = readWritableFile("shared");
        EXPECT_TRUE(seen == versions[0] || seen == versions[1]);
    }
    EXPECT_EQ(filesInWritableFolder(), 1);
}

}  // namespace
}  // namespace torvixer
