/*
 * Checks the player record as a JSON file and as a set of rules for credits, codes, gifts and
 * results. Changes gather in memory until flushIfNecessary saves them, and a save that fails stays
 * due. Tests that need a stored record write _user.json before they first touch record(), so that
 * the record starts from that file. Where the process itself must be killed or lose its rights, a
 * forked child does the work and the parent inspects the files it leaves.
 */
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>

#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "core/state/TrackInfo.h"
#include "drive/RecordingShell.h"
#include "engine/io/Files.h"
#include "services/Achievements.h"
#include "services/Fixtures.h"
#include "support/SmallDisk.h"

namespace torvixer {
namespace {

using namespace std::string_literals;

TEST(RecordFile, IsWrittenOnlyAtACommitPointAfterAChange) {
    const std::string path = Files::writablePath("_user.json");
    // With nothing changed this must write no file, and addCredits alone must not write one
    // either; the check below covers both.
    record().flushIfNecessary();
    record().addCredits(1234567);
    EXPECT_FALSE(Files::exists(path));

    record().flushIfNecessary();
    EXPECT_EQ(readWritableFile("_user.json"), R"({"credits":1234567})");

    // With the file gone, a record still counted as changed would bring it back at the next commit
    // point.
    Files::remove(path);
    record().flushIfNecessary();
    EXPECT_FALSE(Files::exists(path));
}

TEST(RecordFile, KeepsUnknownMembersAndRecountsTheRacesOnLoading) {
    // The stored 99 wins give way to a recount. Three ios_career members make 3 races; the two
    // with position 1 make 2 wins, one of them super, while the bare 7 counts as raced but not
    // won. The credits stored as text read as 250, and 10 more make 260. The s suffix keeps the
    // NUL and the bytes after it in the string.
    writeWritableFile("_user.json",
                      R"({"credits":"250","future":[1,{"a":null}],"races_won":99,"ios_career":)"
                      R"({"position":1},"ios_career_club_at1":7,"ios_career_super_uk2":{"position":1}})"
                      "\0 trailing bytes"s);
    record().addCredits(10);
    record().flushIfNecessary();

    EXPECT_EQ(readWritableFile("_user.json"),
              R"({"credits":260,"future":[1,{"a":null}],"ios_career":{"position":1},"ios_career_club_at1":7,)"
              R"("ios_career_super_uk2":{"position":1},"races_raced":3,"races_won":2,"races_won_club":0,)"
              R"("races_won_extreme":0,"races_won_super":1})");
}

class DamagedRecord : public testing::TestWithParam<const char*> {};

TEST_P(DamagedRecord, IsMovedAsideWithoutReplacingAnEarlierOne) {
    writeWritableFile("_user.json.damaged", "earlier");
    writeWritableFile("_user.json", GetParam());

    // The race goes into a fresh record, hence one win, and the damaged text takes the next free
    // name because the first is in use.
    record().addStatsForRace(kClubRace, 1, 2500, 9000);
    record().flushIfNecessary();

    EXPECT_THAT(readWritableFile("_user.json"), HasSubstr(R"("races_won":1)"));
    EXPECT_EQ(readWritableFile("_user.json.damaged"), "earlier");
    EXPECT_EQ(readWritableFile("_user.json.damaged.2"), GetParam());
}

// The first value is valid JSON but not an object; the second lacks its closing brace.
INSTANTIATE_TEST_SUITE_P(, DamagedRecord, testing::Values("[]", R"({"credits":5)"));

TEST(RecordFile, ADamagedOneThatCannotBeMovedAsideIsNeverSavedOver) {
    SmallDisk disk(Files::writablePath(), 1 << 20);
    if (!disk.whyNot().empty()) GTEST_SKIP() << disk.whyNot();
    // A folder occupies the first name, so the later move has to end at .damaged.2.
    std::filesystem::create_directory(Files::writablePath("_user.json.damaged"));
    writeWritableFile("_user.json", R"({"credits":)");

    // The record is loaded while the disk refuses changes, so it can be neither moved aside nor
    // replaced. The old text must survive the attempted save.
    disk.setReadOnly(true);
    record().addCredits(5);
    record().flushIfNecessary();
    disk.setReadOnly(false);
    EXPECT_EQ(readWritableFile("_user.json"), R"({"credits":)");

    // The same call now moves the damaged file away first and then saves the 5 credits, which
    // stayed in memory meanwhile.
    record().flushIfNecessary();
    EXPECT_EQ(readWritableFile("_user.json.damaged.2"), R"({"credits":)");
    EXPECT_EQ(readWritableFile("_user.json"), R"({"credits":5})");
}

/// Ways for a record to be there and yet unreadable, even to root.
struct Unreadable {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;
    // Set where the child must give up root first, because root is not bound by file permissions.
    bool asNobody;
};

constexpr const char* kHealthyRecord = R"({"credits":700})";

void makeFolder(const std::string& path) {
    std::filesystem::create_directory(path);
}

void makePipe(const std::string& path) {
    // A plain open of a pipe for reading blocks until a writer appears, so a loader that did this
    // would hang.
    mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
}

/// The account that owns nothing.
const passwd& nobody() {
    // The entry is used without a null check, so the account must exist; UnreadableRecord looks it
    // up before it calls make.
    static const passwd* const entry = getpwnam("nobody");
    return *entry;
}

/// The record stays root's alone, in a folder that the player "nobody" may change.
void makeForbidden(const std::string& path) {
    Files::write(path, std::string_view(kHealthyRecord));
    const std::string folder = Files::writablePath();
    // Others need the execute bit on the parent folder to pass through it to the record's folder.
    chmod((folder + "..").c_str(), S_IRWXU | S_IXGRP | S_IXOTH);
    // The owner of a folder may rename the files in it even when it cannot read them. The child
    // could therefore move the record, and the test shows that it does not.
    if (chown(folder.c_str(), nobody().pw_uid, nobody().pw_gid) != 0)
        ADD_FAILURE() << "cannot give away " << folder;
}

class UnreadableRecord : public testing::TestWithParam<Unreadable> {};

constexpr int kCannotBeNobody = 2;

/// Earns credits and saves them, in a child so that it may give up root for good. Answers what the child
/// wrote to standard error, or nothing when it could not be "nobody" or the record was readable to it all the
/// same.
std::optional<std::string> playOnceInAChild(bool asNobody) {
    const std::string errors = scratchPath("errors");
    const pid_t child = fork();
    if (child == 0) {
        // Standard error is redirected while the child still has its first rights, since "nobody"
        // may not be able to create the file.
        if (!freopen(errors.c_str(), "w", stderr)) _exit(1);
        // The group has to change first: once the user id is given up, the process may no longer
        // change its group.
        if (asNobody && (setgid(nobody().pw_gid) != 0 || setuid(nobody().pw_uid) != 0))
            _exit(kCannotBeNobody);
        // If the record can be opened after all, the case would prove nothing, so it is reported
        // as not possible.
        if (asNobody && open(Files::writablePath("_user.json").c_str(), O_RDONLY) >= 0)
            _exit(kCannotBeNobody);
        record().addCredits(5);
        record().flushIfNecessary();
        fflush(stderr);
        // _exit leaves out the exit handlers and stream buffers copied from the parent, which is
        // why stderr is flushed by hand just before.
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotBeNobody) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return std::string(asText(Files::read(errors).value_or(Bytes())));
}

TEST_P(UnreadableRecord, IsNeitherMovedAsideNorSavedOver) {
    // Only root can hand the folder to another account, and only where that account exists.
    if (GetParam().asNobody && (geteuid() != 0 || !getpwnam("nobody")))
        GTEST_SKIP() << "giving the folder to nobody needs root and a nobody account";
    const std::string path = Files::writablePath("_user.json");
    GetParam().make(path);
    const auto before = std::filesystem::status(path).type();

    const std::optional<std::string> errors = playOnceInAChild(GetParam().asNobody);
    if (!errors) GTEST_SKIP() << "a process here cannot become nobody, or nobody may still read the record";

    EXPECT_EQ(*errors,
              fmt::format("record: cannot read the player record {}: {}; this run saves no progress\n", path,
                          GetParam().reason));
    EXPECT_EQ(std::filesystem::status(path).type(), before);
    if (GetParam().asNobody) {
        EXPECT_EQ(readWritableFile("_user.json"), kHealthyRecord);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(, UnreadableRecord,
                         testing::Values(Unreadable{"Folder", makeFolder, "Is a directory", false},
                                         Unreadable{"Pipe", makePipe, "not a plain file", false},
                                         Unreadable{"Forbidden", makeForbidden, "Permission denied", true}),
                         [](const auto& info) { return info.param.name; });

/// The documented cap of the record file.
constexpr std::size_t kMaxRecordBytes = 1 << 20;

/// A valid record of exactly `bytes` bytes, with 700 credits.
std::string recordOfSize(std::size_t bytes) {
    // The frame alone is 24 bytes, so a record of 1048576 bytes gets 1048552 padding characters. A
    // size below that of the frame would make the subtraction wrap round.
    const std::string frame = R"({"credits":700,"pad":""})";
    return R"({"credits":700,"pad":")" + std::string(bytes - frame.size(), 'x') + R"("})";
}

TEST(RecordFile, ARecordThatIsTooLargeIsSetAsideIntactLikeADamagedOne) {
    // The record is valid JSON, so its size, one byte over the cap, is the only ground for setting
    // it aside.
    const std::string tooLarge = recordOfSize(kMaxRecordBytes + 1);
    writeWritableFile("_user.json", tooLarge);
    testing::internal::CaptureStderr();

    record().addCredits(5);
    record().flushIfNecessary();

    const std::string path = Files::writablePath("_user.json");
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        fmt::format("record: The player record is larger than 1024 KiB and was moved to {}.damaged\n", path));
    EXPECT_EQ(readWritableFile("_user.json.damaged"), tooLarge);
    EXPECT_EQ(readWritableFile("_user.json"), R"({"credits":5})");
}

TEST(RecordFile, ARecordAtTheLimitLoads) {
    writeWritableFile("_user.json", recordOfSize(kMaxRecordBytes));
    EXPECT_EQ(record().getCredits(), 700);
    EXPECT_FALSE(std::filesystem::exists(Files::writablePath("_user.json.damaged")));
}

/// Everything that play can store, each figure at its longest.
void playEverything() {
    record().setUUID(std::string(36, 'u'));
    record().setReceiptUUID(std::string(36, 'r'));
    record().addCredits(INT_MAX);
    record().setServerPoints(INT_MAX);
    for (const char* league : {"club", "super", "extreme"}) {
        for (const std::string_view track : TrackInfo::TRACKS) {
            record().addStatsForRace(fmt::format("ios_career_{}_{}", league, track), 1, 1234567, 1234567);
        }
    }
    for (const std::string& id : Achievements::ACHIEVEMENTS) {
        if (!id.empty()) record().addAchievement(id);
    }
    // Far more codes than a competition gives out, each as long as the entry field allows.
    constexpr int kCodes = 500;
    for (int code = 0; code < kCodes; ++code) record().addCode(fmt::format("{:0>22}", code));
    // Using every second code leaves 250 in each of the two lists, so both are long in the saved
    // file.
    for (int code = 0; code < kCodes; code += 2) record().useCode(fmt::format("{:0>22}", code));
    for (const std::string_view track : TrackInfo::TRACKS) {
        record().setHasDownloadedLocation(TrackInfo::locationOf(track), true);
    }
    for (const char* upgrade : {"kart1_2", "kart2_3", "kart3_4", "variant_8", "variant_12"}) {
        // Paying in the price before each purchase keeps the purchases from running the balance
        // down, so the figure stays long.
        record().addCredits(TXUserManager::costForUpgrade(upgrade));
        record().buyUpgrade(upgrade);
    }
    record().setGiftCount(2);
    record().setRateThisApp(2);
}

TEST(RecordFile, TheLargestRecordThatPlayMakesIsFarBelowTheLimit) {
    playEverything();
    record().flush();

    const std::size_t bytes = readWritableFile("_user.json").size();
    RecordProperty("bytes", std::to_string(bytes));
    // Three leagues on 51 tracks give 153 races.
    EXPECT_EQ(record().getRacesRaced(), 153);
    EXPECT_EQ(record().getTotalAchievements(), 34);
    // The record may fill at most a sixteenth of the cap, which is 65536 bytes.
    EXPECT_LE(bytes * 16, kMaxRecordBytes) << bytes;
}

TEST(RecordFile, AFailedSaveIsRepeatedAtTheNextCommitPoint) {
    const std::string path = Files::writablePath("_user.json");
    record().addCredits(5);
    // A folder under the record's own name makes the save fail. The change must stay due, because
    // nothing else changes before the second call.
    std::filesystem::create_directory(path);
    record().flushIfNecessary();

    std::filesystem::remove(path);
    record().flushIfNecessary();

    EXPECT_EQ(readWritableFile("_user.json"), R"({"credits":5})");
}

/// Writes a byte to `saved` after each save.
[[noreturn]] void saveForever(int saved) {
    // A long record widens the moment in which a careless save would be caught.
    record().setUUID(std::string(4000, 'u'));
    do {
        record().addCredits(1);
        record().flushIfNecessary();
    } while (write(saved, ".", 1) == 1);
    _exit(1);
}

TEST(RecordFile, SurvivesAKillAtAnyMomentOfSaving) {
    // The fixed seed repeats the same series of delays, though the exact point of each kill still
    // depends on scheduling.
    std::mt19937 random(7);
    int credits = 0;
    for (int round = 0; round < 25; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(saved[1]);
        // With the parent's write end closed, the read below returns 0 if the child dies before
        // its first save, rather than waiting on.
        close(saved[1]);
        char byte = 0;
        // Waiting for the first byte ensures that one save of this round is complete before the
        // kill.
        ASSERT_EQ(read(saved[0], &byte, 1), 1);
        // A pause of 0 to 2999 microseconds lets the kill fall at different stages of a later
        // save.
        usleep(random() % 3000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(saved[0]);

        const JSONValuePtr stored = JSONText::Parse(readWritableFile("_user.json"));
        ASSERT_TRUE(stored) << "round " << round;
        // The parent does not call record() in this test, so each child loads what the killed one
        // before it left. As every round completes at least one save, the stored credits must grow
        // from round to round; a lost or stale file would show as an equal or smaller figure.
        const int before = std::exchange(credits, JSONUtil::intValueForKey(L"credits", stored->AsObject()));
        ASSERT_GT(credits, before) << "round " << round;
    }
}

TEST(Progress, AnUpgradeNeedsItsFullPrice) {
    for (const auto& [key, price] : {std::pair("kart1_2", 500), {"kart2_4", 1000}, {"variant_9", 175}}) {
        // For kart1_2 the purchase fails at 499 credits, succeeds at 500 and leaves 0, so the next
        // key starts from an empty balance.
        record().addCredits(price - 1);
        EXPECT_FALSE(record().buyUpgrade(key));
        EXPECT_FALSE(record().hasUpgrade(key));
        record().addCredits(1);
        EXPECT_TRUE(record().buyUpgrade(key));
        EXPECT_TRUE(record().hasUpgrade(key));
        EXPECT_EQ(record().getCredits(), 0);
    }
    // Variant 7 is there without being bought, 8 is not, and 9 was bought in the loop.
    EXPECT_TRUE(record().hasKartVariant(7));
    EXPECT_FALSE(record().hasKartVariant(8));
    EXPECT_TRUE(record().hasKartVariant(9));
}

TEST(Progress, AmountsDoNotWrapRound) {
    record().setServerPoints(INT_MAX);
    record().addPoints(10);
    record().addCredits(INT_MAX);
    record().addCredits(10);

    EXPECT_EQ(record().getTotalPoints(), INT_MAX);
    EXPECT_EQ(record().getCredits(), INT_MAX);
}

TEST(Progress, ACodePaysOnceWhateverItsCase) {
    // Codes are kept in upper case, so "FIRST" is a duplicate of "first" and two codes remain. The
    // second use pays nothing more, and adding a used code does not make it unused again.
    record().addCode("first");
    record().addCode("Second");
    record().addCode("FIRST");
    EXPECT_EQ(record().getFirstUnusedCode(), "FIRST");
    EXPECT_EQ(record().getTotalUnusedCodes(), 2);

    record().useCode("first");
    record().useCode("first");
    record().addCode("First");
    record().flush();

    EXPECT_EQ(readWritableFile("_user.json"),
              R"({"credits":2000,"unused_codes":["SECOND"],"used_codes":["FIRST"]})");
}

TEST(Progress, EachMilestoneEarnsTheFirstGift) {
    // Each figure is one short of its milestone: 999 of 1000 credits, 499 + 500 = 999 of 1000
    // points and 9 of 10 races.
    record().addCredits(999);
    record().addPoints(499);
    record().setServerPoints(500);
    for (int race = 0; race < 9; ++race)
        record().addStatsForRace(fmt::format("ios_career_{}", race), 6, 900, 9000);
    EXPECT_FALSE(record().eligibleForGift(1));

    // One step over the milestone and back again tests credits and points separately, so neither
    // helps the other or the race count.
    for (const auto add : {&TXUserManager::addCredits, &TXUserManager::addPoints}) {
        (record().*add)(1);
        EXPECT_TRUE(record().eligibleForGift(1));
        (record().*add)(-1);
    }
    record().addStatsForRace(kClubRace, 6, 900, 9000);
    EXPECT_TRUE(record().eligibleForGift(1));
}

TEST(Progress, AGiftThatWasBoughtCountsAsGiven) {
    record().addCredits(2000);
    record().buyUpgrade("variant_8");
    // Owning variant 8 brings the gift count to 1 without a call to setGiftCount.
    EXPECT_FALSE(record().eligibleForGift(1));
    EXPECT_EQ(record().getGiftCount(), 1);

    EXPECT_TRUE(record().eligibleForGift(2));
    record().setGiftCount(2);
    EXPECT_TRUE(record().hasKartVariant(12));
    EXPECT_FALSE(record().eligibleForGift(2));
    EXPECT_FALSE(record().eligibleForGift(3));
}

TEST(Progress, TheRatePromptWaitsLongerAfterEachNotNow) {
    const auto answers = [] {
        std::string marks;
        for (int race = 0; race < 6; ++race) marks += record().isThisAGoodTimeToRate() ? 'y' : '-';
        return marks;
    };
    // Every question counts as one more race. The prompt first appears at the third, after an
    // answer of 0 only at the fifth, and after an answer of 1 not at all in the twelve tried here.
    EXPECT_EQ(answers(), "--yyyy");
    record().setRateThisApp(0);
    EXPECT_EQ(answers(), "----yy");
    record().setRateThisApp(1);
    EXPECT_EQ(answers() + answers(), "------------");
}

TEST(Results, KeepTheBestOfEachFigureAndAreDirtyOnlyWhenImproved) {
    using Figures = std::array<int, 3>;
    // Figures are position, best lap and race time, and each is kept on its own merit. Zero stands
    // for a missing figure and does not beat a real one. A lap of 500 is ignored while 501 is
    // kept, and a stored 300 reads back as 0.
    const struct {
        const char* what;
        Figures first, second, kept;
        bool dirty;
    } cases[] = {
        {"better lap only", {3, 2500, 9000}, {4, 2400, 9100}, {3, 2400, 9000}, true},
        {"better position only", {3, 2500, 9000}, {2, 2500, 9000}, {2, 2500, 9000}, true},
        {"better time only", {3, 2500, 9000}, {0, 2600, 8999}, {3, 2500, 8999}, true},
        {"nothing better", {3, 2500, 9000}, {3, 2500, 9000}, {3, 2500, 9000}, false},
        {"missing figures", {3, 2500, 9000}, {0, 500, 0}, {3, 2500, 9000}, false},
        {"an impossible lap is dropped", {3, 300, 9000}, {3, 200, 9000}, {3, 0, 9000}, false},
        {"no lap yet", {3, 0, 9000}, {3, 501, 9000}, {3, 501, 9000}, true},
        {"no time yet", {3, 2500, 0}, {3, 2500, 9000}, {3, 2500, 9000}, true},
        {"no position yet", {0, 2500, 9000}, {6, 2500, 9000}, {6, 2500, 9000}, true},
    };
    for (const auto& [what, first, second, kept, dirty] : cases) {
        const std::string key = "ios_career_"s + what;
        record().addStatsForRace(key, first[0], first[1], first[2]);
        // The first result marks the race dirty; clearing the mark makes the later check show the
        // effect of the second result alone.
        record().setDirtyForRace(key, false);
        record().addStatsForRace(key, second[0], second[1], second[2]);

        EXPECT_EQ((Figures{record().getStatForRacePosition(key), record().getStatForRaceBestLap(key),
                           record().getStatForRaceRaceTime(key)}),
                  kept)
            << what;
        EXPECT_EQ(!record().getFirstDirtyRaceStat(0).empty(), dirty) << what;
        record().setDirtyForRace(key, false);
    }
}

TEST(Results, AnAchievementIsAnnouncedOnceAndStaysEarnedWhenSent) {
    record().addAchievement(Achievements::Winner);
    record().addAchievement(Achievements::Winner);
    // An unknown id is stored and waits to be sent like the others, but it is not announced.
    record().addAchievement("unknown");
    EXPECT_THAT(takeShellCalls(), ElementsAre(ShellCall{"trackEvent", "/main_menu/achievements/get/Winner",
                                                        "Get Achievement"}));

    record().setDirtyForAchievement(Achievements::Winner, false);
    EXPECT_TRUE(record().hasAchievement(Achievements::Winner));
    EXPECT_FALSE(record().hasAchievement(Achievements::Champ));
    EXPECT_EQ(record().getTotalAchievements(), 2);
    EXPECT_EQ(record().getFirstDirtyAchievement(0), "unknown");
    // The argument skips that many waiting entries, and past the last one the answer is empty.
    EXPECT_EQ(record().getFirstDirtyAchievement(1), "");
}

}  // namespace
}  // namespace torvixer
