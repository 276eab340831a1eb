/*
 * Plays a download and a race start through the menus for each location that locationsToDownload()
 * lists, at two content scales. The one test moves the track select to the location, downloads it,
 * loads its third track, holds the up key and then expects each kart to be moving.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <tuple>

#include "core/state/TrackInfo.h"
#include "menus/Fixtures.h"
#include "race/TorvixerEngine.h"
#include "race/kart/KartSprite.h"
#include "support/BuiltContent.h"

namespace torvixer {
namespace {

// Only a track whose name ends in 1 adds its location, so the other tracks of that location do not
// repeat it.
std::vector<std::string> locationsToDownload() {
    if (kSampleContentOnly) return {"uk"};
    std::vector<std::string> locations;
    for (const std::string_view track : TrackInfo::TRACKS) {
        const std::string location = TrackInfo::locationOf(track);
        if (track.ends_with('1') && location != TrackInfo::kBuiltInLocation) locations.push_back(location);
    }
    return locations;
}

/// A location and a content scale.
using WorldTour = testing::TestWithParam<std::tuple<std::string, int>>;

TEST_P(WorldTour, ALocationDownloadsFromTheTrackSelectAndARaceStartsThere) {
    const auto& [location, scale] = GetParam();
    Journey journey({.width = 800 * scale, .height = 480 * scale, .scale = scale});
    makeSeasonedPlayer();

    journey.play("open TorvixerTrackSelect");
    // The track count bounds the search: if the location never comes up, the loop still ends and
    // the script's first check fails.
    for (int i = 0; i < TrackInfo::getTotalTracks() && LevelUtil::CURRENT_LOCATION != location; ++i) {
        journey.play("tap right_btn");
    }
    journey.play(fmt::format(R"(check CURRENT_LOCATION {0}
                                tap download_btn
                                until TrackDownload 30
                                until TorvixerTrackSelect 300
                                hidden download_btn
                                tap track3_btn
                                tap race_btn
                                until TorvixerLoadingScene 30
                                await race_btn 600
                                tap race_btn
                                until TorvixerEngine 30
                                check CURRENT_TRACK {0}3
                                key down up
                                step 400)",
                             location));

    // The player starts last, about 300 steps after the lights come on.
    for (const KartSprite* kart : TorvixerEngine::INSTANCE->karts()) EXPECT_GT(kart->speed(), 0);
}

INSTANTIATE_TEST_SUITE_P(, WorldTour,
                         testing::Combine(testing::ValuesIn(locationsToDownload()), testing::Values(1, 2)),
                         [](const auto& info) {
                             // Gives names such as uk_scale2, since a test name may hold only
                             // letters, digits and underscores.
                             return fmt::format("{}_scale{}", std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

}  // namespace
}  // namespace torvixer
