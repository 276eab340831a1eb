#pragma once

#include <array>
#include <string>
#include <string_view>

namespace torvixer {

/// The game's tracks in career order. A track id is a two-letter location code and a number from 1 to 3.
class TrackInfo {
public:
    static constexpr std::array<std::string_view, 51> TRACKS = {
        "at1", "at2", "at3", "uk1", "uk2", "uk3", "us1", "us2", "us3", "ua1", "ua2", "ua3", "es1",
        "es2", "es3", "ru1", "ru2", "ru3", "nl1", "nl2", "nl3", "mx1", "mx2", "mx3", "jp1", "jp2",
        "jp3", "it1", "it2", "it3", "au1", "au2", "au3", "br1", "br2", "br3", "pt1", "pt2", "pt3",
        "de1", "de2", "de3", "fr1", "fr2", "fr3", "cn1", "cn2", "cn3", "ca1", "ca2", "ca3"};

    /// The one location whose content ships with the game.
    static constexpr std::string_view kBuiltInLocation = "at";

    static constexpr int getTotalTracks() { return TRACKS.size(); }
    /// Empty after the last track and for an unknown id.
    static std::string getNextTrack(std::string_view trackId);

    static bool isTrack(std::string_view trackId);
    static bool isLocation(std::string_view location);
    static std::string locationOf(std::string_view trackId) { return std::string(trackId.substr(0, 2)); }
    /// A location code or track id as the player sees it: the built-in location is shown as "hw".
    static std::string shownCode(std::string code) {
        return code.starts_with(kBuiltInLocation) ? code.replace(0, kBuiltInLocation.size(), "hw") : code;
    }
};

}  // namespace torvixer
