#pragma once

#include <string>
#include <vector>

#include "server/Database.h"

namespace torvixer::server {

/// What the web service remembers: users, their receipts, laps and achievements, and prize entries.
/// A user is named by the id that the service gave out, which only that player's game knows.
class Store {
public:
    /// A week begins on Monday at 00:00 UTC.
    enum class Period { AllTime, ThisWeek };

    struct Standing {
        std::string user;
        std::string socialId;
        int score = 0;
    };

    explicit Store(const std::string& file);

    void transaction(const std::function<void()>& work) { database.transaction(work); }

    /// The user with this social identity; empty when the token is not theirs. With no social network to
    /// ask, the first token seen for a social id makes the user and binds it. Only its hash is kept.
    std::string signIn(const std::string& socialId, const std::string& token);
    bool hasUser(const std::string& user);

    /// A receipt seen before replaces its earlier score.
    void putReceipt(const std::string& user, const std::string& receipt, int score);
    int pointsOf(const std::string& user);
    void addLap(const std::string& user, const std::string& race, int hundredths);
    void addAchievement(const std::string& user, const std::string& achievement);

    /// In rank order; of two equal scores the earlier one leads.
    std::vector<Standing> pointsBoard(Period period);
    std::vector<Standing> lapBoard(const std::string& race, Period period);

    bool isCodeUsed(const std::string& code);
    /// `form` is the entry's JSON text.
    void addEntry(const std::string& country, const std::string& code, const std::string& form);

private:
    Database database;
};

}  // namespace torvixer::server
