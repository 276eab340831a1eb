/*
 * Keeps the service's records in an SQL database and reads the leaderboards from them. Receipts
 * and laps carry the number of the week in which they were stored, and a board filters on it. The
 * methods open no transaction of their own, so a caller that needs several steps to hold together
 * wraps them in transaction().
 */
#include "server/Store.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <chrono>

#include "engine/io/Notation.h"
#include "engine/scene/Clock.h"

namespace torvixer::server {
namespace {

constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, social_id TEXT UNIQUE, token_hash TEXT)",
    "CREATE TABLE IF NOT EXISTS receipts (id TEXT PRIMARY KEY, user TEXT, score INTEGER, week INTEGER)",
    "CREATE TABLE IF NOT EXISTS laps (user TEXT, race TEXT, week INTEGER, hundredths INTEGER)",
    "CREATE TABLE IF NOT EXISTS achievements (user TEXT, id TEXT, PRIMARY KEY (user, id))",
    "CREATE TABLE IF NOT EXISTS entries (country TEXT, code TEXT, form TEXT)",
};

std::string hashOf(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Three days are added so that the number changes on a Monday. Day 3 after the epoch, a Sunday,
// gives 6 and week 0; day 4, a Monday, gives 7 and week 1.
std::int64_t currentWeek() {
    using namespace std::chrono;
    // The epoch was a Thursday.
    return floor<weeks>(seconds(Clock::timeOfDay().seconds) + days(3)).count();
}

// Week 0 lies before all stored weeks, so the same ">= ?" serves for all time.
std::int64_t firstWeekOf(Store::Period period) {
    return period == Store::Period::ThisWeek ? currentWeek() : 0;
}

// Relies on the column order of both board queries: user, social id, number.
std::vector<Store::Standing> standingsOf(const std::vector<Database::Row>& rows) {
    std::vector<Store::Standing> standings;
    standings.reserve(rows.size());
    for (const Database::Row& row : rows) standings.push_back({row[0], row[1], parseInt(row[2])});
    return standings;
}

}  // namespace

Store::Store(const std::string& file) : database(file) {
    database.transaction([this] {
        for (const char* table : kTables) database.run(table);
    });
}

std::string Store::signIn(const std::string& socialId, const std::string& token) {
    // For a known social id the insert is ignored, since that column is unique, and its first
    // token hash stays. The select needs both to match, so another token finds no row.
    const std::vector<Database::Parameter> identity = {socialId, hashOf(token)};
    database.run("INSERT OR IGNORE INTO users VALUES (lower(hex(randomblob(16))), ?, ?)", identity);
    return database.value("SELECT id FROM users WHERE social_id = ? AND token_hash = ?", identity);
}

bool Store::hasUser(const std::string& user) {
    return !database.run("SELECT 1 FROM users WHERE id = ?", {user}).empty();
}

// REPLACE deletes the old row and inserts a new one, so the week and the rowid are renewed along
// with the score.
void Store::putReceipt(const std::string& user, const std::string& receipt, int score) {
    database.run("INSERT OR REPLACE INTO receipts VALUES (?, ?, ?, ?)",
                 {receipt, user, score, currentWeek()});
}

int Store::pointsOf(const std::string& user) {
    return parseInt(database.value("SELECT sum(score) FROM receipts WHERE user = ?", {user}));
}

void Store::addLap(const std::string& user, const std::string& race, int hundredths) {
    // The game repeats its best lap with every other improvement; that is no lap of this week.
    database.run(
        "INSERT INTO laps SELECT ?1, ?2, ?3, ?4 WHERE NOT EXISTS "
        "(SELECT 1 FROM laps WHERE user = ?1 AND race = ?2 AND hundredths = ?4)",
        {user, race, currentWeek(), hundredths});
}

void Store::addAchievement(const std::string& user, const std::string& achievement) {
    database.run("INSERT OR IGNORE INTO achievements VALUES (?, ?)", {user, achievement});
}

// max(rowid) is a player's latest receipt, so of two equal totals the one completed first leads.
std::vector<Store::Standing> Store::pointsBoard(Period period) {
    return standingsOf(database.run(
        "SELECT user, social_id, sum(score) AS points FROM receipts JOIN users ON users.id = user "
        "WHERE week >= ? GROUP BY user ORDER BY points DESC, max(receipts.rowid)",
        {firstWeekOf(period)}));
}

// With min() SQLite takes a bare column from the row that holds the minimum, so laps.rowid tells
// whose best lap was stored first.
std::vector<Store::Standing> Store::lapBoard(const std::string& race, Period period) {
    return standingsOf(database.run(
        "SELECT user, social_id, min(hundredths) AS best FROM laps JOIN users ON users.id = user "
        "WHERE race = ? AND week >= ? GROUP BY user ORDER BY best, laps.rowid",
        {race, firstWeekOf(period)}));
}

bool Store::isCodeUsed(const std::string& code) {
    return !database.run("SELECT 1 FROM entries WHERE code = ?", {code}).empty();
}

// The table accepts a repeated code, as entries with an empty one need. Callers test isCodeUsed
// first, in the same transaction.
void Store::addEntry(const std::string& country, const std::string& code, const std::string& form) {
    database.run("INSERT INTO entries VALUES (?, ?, ?)", {country, code, form});
}

}  // namespace torvixer::server
