#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "engine/scene/Clock.h"

namespace torvixer {

/// Keeps the one ad that the loading screen may show. Its picture is "ad.jpg" or "ad.png" in the writable
/// folder; a worker fetches a new one at start-up when the stored ad is too old.
class TXAdServer {
public:
    /// The player tapped the ad, so the loading screens open its link instead of the race.
    static inline bool USER_WANTS_TO_SEE_AD = false;

    /// Loads the stored ad on first use.
    static TXAdServer* sharedManager();

    static bool isAdReadyToBeShown();
    static void showAd();

    /// Starts a fetch, unless one runs or an ad is ready.
    void update();

private:
    struct Ad {
        /// The start of the fetch that brought the picture.
        TimeOfDay adFetchTime;
        std::string adImageURL;
        std::string adLinkURL;
        int adState = 0;
    };

    TXAdServer();

    void loadDataFromDisk();
    static void writeDataToDisk(const Ad& fetched);
    void fetchAdThread();
    Ad currentAd() const;
    void publish(const Ad& changed);

    mutable std::mutex mutex;
    Ad ad;
    std::atomic<bool> adFetchBusy = false;
};

}  // namespace torvixer
