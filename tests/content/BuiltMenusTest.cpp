/*
 * Opens the built menu zips and checks rules that hold across all of them: where buttons lie,
 * which names and pictures they hold, how their buttons group and how their pictures end at the
 * edges. A Package pairs a zip's path with its parsed layout.plist; names and button runs come
 * from the layout alone, while boxOf goes back to the zip for the picture's size. Each test reads
 * the packages from disk anew and shares no state with the others, so the content must be built
 * before they run. Several tests also check a least count, since a loop over too few packages
 * would pass without testing much.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "core/state/TrackInfo.h"
#include "engine/draw/Image.h"
#include "engine/io/Notation.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ZipReader.h"
#include "support/TestFiles.h"

namespace torvixer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Of the menu packages as built: those of the app, of the developer build and of the server.
const char* const kPackageFolders[] = {"package", "developer", "server/globarra/mobile/1_0_0/dev"};

struct Package {
    std::string path;
    PropertyList layout;

    // Hands out a reference, so the package must outlive the walk over its objects. The tests that
    // loop over objects() therefore keep the package in a variable, while names() and
    // runsOfButtons() return copies and can be called on a temporary.
    const std::vector<PropertyList>& objects() const { return layout["objects"].items(); }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const PropertyList& object : objects()) all.push_back(object["name"].text());
        return all;
    }

    /// The buttons that the game gathers into one menu: those between two objects of another type.
    std::vector<std::vector<std::string>> runsOfButtons() const {
        // The last run is the one being filled. With the types button a, button b, text, text,
        // button c, the first text opens a new run, the second finds it still empty and adds none,
        // and the result is {a, b}, {c}.
        std::vector<std::vector<std::string>> runs(1);
        for (const PropertyList& object : objects()) {
            if (object["type"].text() == "button") {
                runs.back().push_back(object["name"].text());
            } else if (!runs.back().empty()) {
                runs.emplace_back();
            }
        }
        // A layout that ends in another type, or has no buttons, leaves an empty run open.
        // Dropping it makes a package without buttons give no runs at all.
        if (runs.back().empty()) runs.pop_back();
        return runs;
    }

    /// From its position, its anchor and the size of its picture, which holds the margin.
    Rect boxOf(const PropertyList& button) const {
        const Bytes png = ZipReader::readEntry(path, button["up"].text()).value_or(Bytes{});
        EXPECT_GT(png.size(), 24) << path << ": " << button["up"].text();
        // EXPECT_GT records the failure but does not stop, so this return keeps the reads below
        // inside the data. A PNG's width and height are the big-endian numbers at bytes 16 and 20,
        // which takes 24 bytes in all.
        if (png.size() <= 24) return {};
        const auto number = [&](int at) {
            const auto byte = [&](int index) {
                // The step through uint8_t keeps a byte of 128 or more from turning negative, and
                // unsigned lets the top byte shift by 24 without overflow. The bytes 0, 0, 1, 44
                // give 256 + 44 = 300.
                return static_cast<unsigned>(static_cast<std::uint8_t>(png[at + index]));
            };
            return static_cast<float>(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
        };
        const Size size{number(16) * parseFloat(button["scaleX"].text()),
                        number(20) * parseFloat(button["scaleY"].text())};
        const Point position = parsePoint(button["position"].text());
        const Point anchor = parsePoint(button["anchor"].text());
        // The anchor is a fraction of the scaled size. A picture 200 pixels wide at scaleX 0.5 is
        // 100 wide; at position 400 with anchor 0.5 it spans 350 to 450.
        return {position.x - anchor.x * size.width, position.y - anchor.y * size.height, size.width,
                size.height};
    }
};

// A zip without a layout gives an empty result, which callers may skip. A layout that is there but
// does not parse makes value() throw, so a broken package is not mistaken for some other archive.
std::optional<Package> packageAt(const std::string& path) {
    const auto layout = ZipReader::readEntry(path, "layout.plist");
    if (!layout) return {};
    return Package{path, PropertyList::parse(asText(*layout)).value()};
}

// For a package that a test asks for by name. If it is missing, the failure names the file and the
// test goes on with an empty package.
Package builtPackage(const std::string& file) {
    const auto package = packageAt(contentFolder() + "package/" + file);
    EXPECT_TRUE(package) << file;
    return package.value_or(Package{});
}

std::vector<Package> allBuiltPackages() {
    std::vector<Package> packages;
    for (const char* folder : kPackageFolders) {
        // Looks at the folder itself and not at folders inside it. The order of the files is
        // unspecified, so no test may rely on which package comes first.
        for (const auto& file : std::filesystem::directory_iterator(contentFolder() + folder)) {
            if (file.path().extension() != ".zip") continue;
            // An archive with no layout.plist is not a menu and is passed over without a failure.
            if (auto package = packageAt(file.path().string())) packages.push_back(std::move(*package));
        }
    }
    return packages;
}

bool isFlag(const std::string& name) {
    return name.starts_with("flag");
}

TEST(BuiltMenus, KeepTheirControlsInTheDesignAreaAndDeveloperToolsInTheDeveloperBuild) {
    constexpr float kLeftmost = 40;
    constexpr float kRightmost = 760;
    const std::vector<Package> packages = allBuiltPackages();
    // Guards the loop below, which would pass on an empty list. ASSERT ends the test here.
    ASSERT_GT(packages.size(), 40);
    for (const Package& package : packages) {
        SCOPED_TRACE(package.path);
        if (package.path.find("/developer/") == std::string::npos) {
            EXPECT_THAT(package.names(), Not(Contains("dev_tools")));
            EXPECT_THAT(package.names(), Not(Contains("choose_btn")));
        }
        // The mask beyond the design area holds no button, and the game lays out the flags itself.
        if (package.path.ends_with("/black_frame.zip")) {
            // ElementsAre() without arguments matches only an empty list.
            EXPECT_THAT(package.runsOfButtons(), ElementsAre());
            continue;
        }
        for (const PropertyList& object : package.objects()) {
            if (object["type"].text() != "button" || isFlag(object["name"].text())) continue;
            const Rect box = package.boxOf(object);
            EXPECT_TRUE(box.x >= kLeftmost && box.x + box.width <= kRightmost)
                << object["name"].text() << " spans x " << box.x << " to " << box.x + box.width;
        }
    }
}

/// The game keeps a package's pictures by name, and shows a picture of that name in any other package.
TEST(BuiltMenus, ShareEachPictureNameOnlyBetweenEqualPictures) {
    // The first picture seen under a name becomes the one that later pictures of that name are
    // compared with.
    std::map<std::string, Bytes> pictures;
    for (const Package& package : allBuiltPackages()) {
        const auto archive = ZipReader::open(package.path);
        ASSERT_TRUE(archive) << package.path;
        for (const ZipReader::Entry& entry : archive->entries()) {
            if (entry.name == "layout.plist") continue;
            // The layout, skipped above, is the one entry whose name may contain "plist".
            EXPECT_EQ(entry.name.find("plist"), std::string::npos) << package.path << ": " << entry.name;
            const Bytes picture = archive->read(entry.name).value_or(Bytes{});
            // emplace leaves an existing entry as it is and returns its position, so known is the
            // earlier picture when isNew is false. The comparison is byte by byte: two files that
            // look alike but are encoded differently still fail.
            const auto [known, isNew] = pictures.emplace(entry.name, picture);
            EXPECT_TRUE(isNew || known->second == picture) << package.path << ": " << entry.name;
        }
    }
    EXPECT_GT(pictures.size(), 100);
}

TEST(BuiltMenus, AnimateOnlyTheEndOfARaceAndLeaveTheModeSelectsBannerFree) {
    for (const Package& package : allBuiltPackages()) {
        if (std::filesystem::path(package.path).filename().string().starts_with("end_")) continue;
        for (const PropertyList& object : package.objects()) {
            EXPECT_FALSE(object.find("frames")) << package.path << ": " << object["name"].text();
        }
    }
    const Rect banner{142, 150, 600, 260};
    const Package modeSelect = builtPackage("mode_select.zip");
    for (const PropertyList& object : modeSelect.objects()) {
        if (object["type"].text() != "button") continue;
        const Rect box = modeSelect.boxOf(object);
        // Two boxes overlap when each begins before the other ends, on both axes. The banner
        // covers x 142 to 742 and y 150 to 410; a button that ends exactly at x 142 touches it but
        // does not meet it.
        const bool meets = box.x < banner.x + banner.width && banner.x < box.x + box.width &&
                           box.y < banner.y + banner.height && banner.y < box.y + box.height;
        EXPECT_FALSE(meets) << object["name"].text() << " lies on the competition banner";
    }
}

TEST(BuiltMenus, GiveEveryScreenAWayOutAndTheLoadingScreenOneButton) {
    for (const char* background : {"background.zip", "background_basic.zip"}) {
        const std::vector<std::string> names = builtPackage(background).names();
        EXPECT_THAT(names, Contains("back_btn")) << background;
        EXPECT_THAT(names, Contains("btitle_txt")) << background;
    }
    EXPECT_THAT(builtPackage("code_wallet.zip").names(), Contains("back_btn"));
    for (const std::string& name : builtPackage("background_basic.zip").names()) {
        // find matches part of a name and minds the case, hence the two spellings of several
        // words.
        for (const char* social : {"facebook", "Facebook", "share", "Share", "enterCode", "login", "logIn"}) {
            EXPECT_EQ(name.find(social), std::string::npos) << "background_basic.zip holds " << name;
        }
    }
    EXPECT_THAT(builtPackage("loadingScreen.zip").runsOfButtons(), ElementsAre(ElementsAre("race_btn")));
}

TEST(BuiltMenus, KeepTheFlagsAndTheFormsArrowsInRunsOfTheirOwn) {
    const Package trackSelect = builtPackage("track_select.zip");
    EXPECT_THAT(trackSelect.names(), Contains("download_bg"));
    int runsWithFlags = 0;
    for (const std::vector<std::string>& run : trackSelect.runsOfButtons()) {
        // A run with no flag goes through the name check and is done. One flag is enough to send a
        // run on to the checks below, where every other button in it must be a flag too.
        if (!std::ranges::any_of(run, isFlag)) {
            for (const std::string& name : run) {
                const bool isTrack = name == "track1_btn" || name == "track2_btn" || name == "track3_btn";
                EXPECT_FALSE(name.starts_with("flag") || (name.starts_with("track") && !isTrack)) << name;
            }
            continue;
        }
        ++runsWithFlags;
        EXPECT_TRUE(std::ranges::all_of(run, isFlag)) << "a flag shares its run with another button";
        // One flag for three tracks: 30 tracks would need a run of 10 flags.
        EXPECT_EQ(run.size(), TrackInfo::getTotalTracks() / 3);
    }
    // The checks inside the loop say nothing if no run holds a flag, so the count must show that
    // there is exactly one.
    EXPECT_EQ(runsWithFlags, 1);

    const auto runs = builtPackage("comp_form.zip").runsOfButtons();
    EXPECT_THAT(runs, Contains(ElementsAre("prev_btn", "next_btn")));
}

/// Whether the picture ends in a faint step along most of one edge, and clear at that edge's ends: the tail
/// of a soft shadow with round corners that the picture cuts. A face that reaches the edge is not faint, an
/// outline that touches it does so for a short run, and a fade that runs out at the edge does so all along.
bool cutsAShadow(Image& picture) {
    constexpr int kFaintestStep = 8;
    constexpr int kFaintestFace = 64;
    const auto alpha = [&](Point at) {
        return int{picture.pixelAt(static_cast<int>(at.x), static_cast<int>(at.y))[3]};
    };
    // Walks one edge from start in steps of along, and compares each pixel with its neighbour one
    // step inward.
    const auto isCut = [&](Point start, Point along, Point inward, int length) {
        const Point end{start.x + along.x * (length - 1), start.y + along.y * (length - 1)};
        // Both ends must be nearly clear, as round corners leave them; an edge that is filled into
        // a corner is no cut shadow.
        if (alpha(start) >= kFaintestStep || alpha(end) >= kFaintestStep) return false;
        int steps = 0;
        for (int i = 0; i < length; ++i) {
            const Point at{start.x + along.x * i, start.y + along.y * i};
            const int edge = alpha(at);
            // Counts a pixel of alpha 8 to 63 whose inner neighbour is stronger. An edge of 20
            // with 40 inside counts; 20 with 10 inside does not, nor does a solid 200.
            steps += edge >= kFaintestStep && edge < kFaintestFace &&
                     edge < alpha({at.x + inward.x, at.y + inward.y});
        }
        // More than half of the edge must count: of 100 pixels, 51 make a cut and 50 do not.
        // Doubling avoids the rounding of a halved odd length.
        return 2 * steps > length;
    };
    const float right = static_cast<float>(picture.width - 1);
    const float bottom = static_cast<float>(picture.height - 1);
    return isCut({0, 0}, {1, 0}, {0, 1}, picture.width) ||
           isCut({0, bottom}, {1, 0}, {0, -1}, picture.width) ||
           isCut({0, 0}, {0, 1}, {1, 0}, picture.height) ||
           isCut({right, 0}, {0, 1}, {-1, 0}, picture.height);
}

TEST(BuiltMenus, HoldTheirShadowsWhole) {
    for (const Package& package : allBuiltPackages()) {
        const auto archive = ZipReader::open(package.path);
        ASSERT_TRUE(archive) << package.path;
        for (const ZipReader::Entry& entry : archive->entries()) {
            if (!entry.name.ends_with(".png")) continue;
            auto picture = Image::decode(archive->read(entry.name).value_or(Bytes{}));
            // Checked before the picture is used: the size makes sure that every edge pixel has a
            // neighbour inward.
            ASSERT_TRUE(picture && picture->width > 2 && picture->height > 2)
                << package.path << ": " << entry.name;
            EXPECT_FALSE(cutsAShadow(*picture)) << package.path << ": " << entry.name;
        }
    }
}

}  // namespace
}  // namespace torvixer
