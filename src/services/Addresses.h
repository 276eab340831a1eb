#pragma once

#include <string>

namespace torvixer {

/// Every place outside the game that it talks to or links to. No host is built in: where an address is
/// empty, no request is made and no link is opened.
struct Addresses {
    std::string webUrl;
    /// The content host; the game adds the path of its own tree.
    std::string contentUrl;
    /// The query of an ad request follows this directly.
    std::string adUrl;
    std::string adNetwork = "1188.1";
    std::string adPlacement = "3721152";
    std::string adGroup = "34745757636";
    /// The two sites whose share pages the game opens.
    std::string twitterUrl;
    std::string facebookUrl;
    /// The game's own page, which a share links to.
    std::string facebookPageUrl;
    /// Where the rate prompt sends the player.
    std::string ratingUrl;

    /// The shell calls this before the game starts, while no worker runs. It also sets
    /// `TXServerManager::SERVER_URL` and `LevelUtil::LOCAL_URL`.
    static void configure(Addresses addresses);
    static const Addresses& current();
};

}  // namespace torvixer
