/*
 * Registers the jobs that turn each listed location into downloads, and holds the functions they
 * run. Each job loads its own inputs, so none hands results to another. Most of what they make
 * passes through publish, which checks the size, writes to the server's tree and copies the
 * built-in location's files into the package; the test artwork and the small postcard bypass it.
 * Tiles and the overview picture share mapOf, so both show the same painting.
 */
#include "content/tracks/LocationJobs.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "content/kit/Build.h"
#include "content/kit/Sheet.h"
#include "content/kit/Zip.h"
#include "content/tracks/LevelFile.h"
#include "content/tracks/Scenery.h"
#include "content/tracks/Track.h"
#include "content/tracks/TrackMap.h"
#include "content/tracks/TrackPictures.h"

namespace torvixer::content {
namespace {

constexpr std::string_view kBuiltInLocation = "at";
constexpr int kTracksPerLocation = 3;
constexpr int kPostcardQuality = 92;

/// A kind of download: its folder on the server, and the size up to which the game refuses it.
struct Download {
    std::string_view folder;
    std::size_t refusedBytes;
};
constexpr Download kLevels{"dataz", 10240};
constexpr Download kSheetFrames{"spritesheets", 800};
constexpr Download kSheetPicture{"spritesheets", 10240};
constexpr Download kPostcard{"menu", 5120};
constexpr Download kMinimap{"menu", 512};
constexpr Download kTiles{"artzjpg", 102400};

struct TrackName {
    std::string location;
    int number = 1;

    std::string id() const { return location + std::to_string(number); }
    std::string artwork() const {
        std::string capitals = location;
        // Adds -32 to each character, which makes a capital only of a lower-case ASCII letter, so
        // location codes must consist of those: "at" gives "TrackAT1".
        for (char& letter : capitals) letter += 'A' - 'a';
        return fmt::format("Track{}{}", capitals, number);
    }
};

std::string folderOf(const std::string& code) {
    return "locations/" + code;
}

Source loadTrack(Job& job, const TrackName& name) {
    return Source::load(job.input(fmt::format("{}/track{}.toml", folderOf(name.location), name.number)));
}

void publish(Job& job, const std::string& code, Download kind, const std::string& file, const Bytes& bytes) {
    // The limit itself is refused: 512 bytes fail for a minimap and 513 pass. The check comes
    // before either write, so a refused file reaches neither tree.
    if (bytes.size() <= kind.refusedBytes) {
        throw std::runtime_error(fmt::format("{} has {} bytes, and the game refuses such a download up to {}",
                                             file, bytes.size(), kind.refusedBytes));
    }
    job.write(fmt::format("{}/{}/{}", kServerRoot, kind.folder, file), bytes);
    // The package has no folder for each kind, so file names must differ between the kinds too.
    if (code == kBuiltInLocation) job.write("package/" + file, bytes);
}

Canvas mapOf(Job& job, const Track& track, const TrackName& name) {
    const Location location(job, folderOf(name.location));
    for (const Source& surface : track.source["surfaces"].items()) {
        if (surface["drawing"]) location.drawings.checked(surface["drawing"]);
    }
    // buildLevels passes the same three arguments to Scenery; change both together, or the painted
    // map and the level file would rest on different scenery.
    return paintMap(track, location, Scenery(track, location, name.id()));
}

void buildTiles(Job& job, const TrackName& name) {
    const Track track(loadTrack(job, name));
    // The artwork name goes into the archive, names the zip and is handed to levelFile by
    // buildLevels, so all three must agree.
    const Bytes tiles = tileArchive(mapOf(job, track, name), name.artwork());
    publish(job, name.location, kTiles, name.artwork() + ".zip", tiles);
    publish(job, name.location, kMinimap, name.id() + ".png", minimap(track).png());
}

/// The developer's test screens ask for these names; any track's artwork serves them.
void buildTestArtwork(Job& job) {
    constexpr int kPicturePixels = 1024;
    const TrackName name{std::string(kBuiltInLocation)};
    const Canvas map = mapOf(job, Track(loadTrack(job, name)), name);
    Canvas picture(kPicturePixels, kPicturePixels, static_cast<double>(kPicturePixels) / map.width());
    picture.draw(map);
    job.write("package/TrackUK1.jpg", picture.jpeg());
    job.write(fmt::format("{}/{}/TrackZZ1.zip", kServerRoot, kTiles.folder), tileArchive(map, "TrackZZ1"));
}

void buildLevels(Job& job, const std::string& code) {
    const Location location(job, folderOf(code));
    Zip archive;
    for (TrackName name{code}; name.number <= kTracksPerLocation; ++name.number) {
        const Track track(loadTrack(job, name));
        archive.add(name.id() + ".plist",
                    levelFile(track, Scenery(track, location, name.id()), name.artwork()));
    }
    publish(job, code, kLevels, code + ".zip", archive.bytes());
}

std::string_view suffixOf(int scale) {
    return scale == 1 ? "" : "-hd";
}

void buildSheets(Job& job, const std::string& code) {
    const Location location(job, folderOf(code));
    // A set, so a drawing that several tracks use gets one frame, and the frames are added in the
    // same sorted order for both scales.
    std::set<std::string> looseDrawings;
    for (TrackName name{code}; name.number <= kTracksPerLocation; ++name.number) {
        for (const Source& row : loadTrack(job, name)["loose"].items()) {
            looseDrawings.insert(location.drawings.checked(row["drawing"]));
        }
    }
    for (const int scale : {1, 2}) {
        Sheet sheet;
        addSceneryFrames(sheet, location, scale);
        for (const std::string& drawing : looseDrawings) addLooseFrame(sheet, location, drawing, scale);
        // The frame list and the picture must come from one pack, since the list describes that
        // picture's layout.
        const Sheet::Packed packed = sheet.pack();
        const std::string base = fmt::format("level_{}{}", code, suffixOf(scale));
        publish(job, code, kSheetFrames, base + ".plist", packed.plist());
        publish(job, code, kSheetPicture, base + ".png", packed.picture.png());
    }
}

void buildPostcard(Job& job, const std::string& code) {
    const Svg postcard = Svg::load(job.input(folderOf(code) + "/postcard.svg"));
    for (const int scale : {1, 2}) {
        const Bytes picture = postcard.render(scale).jpeg(kPostcardQuality);
        publish(job, code, kPostcard, fmt::format("{}_large{}.jpg", code, suffixOf(scale)), picture);
        // The small postcard has the bytes of the large one at scale 1, and goes into the package
        // for each location, not just the built-in one.
        if (scale == 1) job.write(fmt::format("package/{}_small.jpg", code), picture);
    }
}

}  // namespace

void addLocationJobs(Build& build) {
    build.add("test-artwork", buildTestArtwork);
    for (const std::string& path : build.list("locations")) {
        if (path.ends_with(".svg")) continue;
        const std::string code = stemOf(path);
        for (TrackName name{code}; name.number <= kTracksPerLocation; ++name.number) {
            // The jobs capture by value, so each keeps its own track number and code however late
            // it runs.
            build.add(fmt::format("{}/track{}", path, name.number),
                      [name](Job& job) { buildTiles(job, name); });
        }
        build.add(path + "/levels", [code](Job& job) { buildLevels(job, code); });
        build.add(path + "/sheet", [code](Job& job) { buildSheets(job, code); });
        build.add(path + "/postcard", [code](Job& job) { buildPostcard(job, code); });
    }
}

Bytes overviewOf(Job& job, const std::string& trackId) {
    if (trackId.size() != 3) throw std::runtime_error("a track is named by its location and number, as at2");
    // "at2" splits into the location "at" and the number '2' - '0' = 2; the size check above keeps
    // both accesses in range.
    const TrackName name{trackId.substr(0, 2), trackId[2] - '0'};
    const Track track(loadTrack(job, name));
    return overview(track, mapOf(job, track, name)).png();
}

}  // namespace torvixer::content
