#pragma once

#include <atomic>
#include <string>

#include "core/data/JSONValue.h"

namespace torvixer {

/// The client of the game's web service. Every call but `syncUser` is one POST that blocks the calling
/// thread; nothing is queued, retried or cached.
class TXServerManager {
public:
    /// Ends in "/". While it is empty every request fails without being sent.
    static inline std::string SERVER_URL;

    /// The outcome of this thread's last JSON request. A screen may set it before it shows an error.
    static inline thread_local bool DID_ERROR = false;
    static inline thread_local std::string LAST_ERROR_ID;
    static inline thread_local std::string LAST_ERROR_DESCRIPTION;

    static TXServerManager* sharedManager();

    /// Starts a sync on a worker, unless one is running.
    virtual void syncUser(bool /*ignored*/);
    /// Sends the record's unsent changes and settles those that the service confirms, in memory only.
    virtual void _doSyncUser(bool withoutAchievements);
    static std::string createUUID();

    /// Looks the player up unless the record already has a user id.
    virtual void attemptFirstLogin();
    virtual void getUserWithFacebook();
    virtual void logout();

    /// `view` is "overall", "top" or "you"; `scope` is "facebook", "all" or a country id. Empty on failure.
    virtual JSONObject getPointsLeaderboard(const std::string& view, const std::string& scope, bool week);
    /// `board` is a race name. Empty on failure.
    virtual JSONObject getBestLapLeaderboard(const std::string& board, bool week, bool overall);
    /// A fixed query for the developer test bed; only the outcome is kept.
    virtual void getLeaderboard();

    virtual bool cancodeIsValid(const std::string& code);
    /// `time` is the best lap in hundredths of a second.
    virtual void submitForm(const std::string& firstName, const std::string& lastName,
                            const std::string& emailAddress, const std::string& address1,
                            const std::string& address2, const std::string& day, const std::string& month,
                            const std::string& year, const std::string& postCode, const std::string& code,
                            int time, bool optIn);

    /// Installs the service's language pack when it sends a usable one. Leaves the outcome alone.
    virtual void updateLanguage();

private:
    void syncThreadMain();

    std::atomic<bool> syncRunning = false;
};

}  // namespace torvixer
