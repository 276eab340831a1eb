/*
 * Runs SQL on one SQLite file and returns the rows as strings. run() prepares a statement, binds
 * its parameters in order and steps it to the end; value() and transaction() build on it. check()
 * turns an unexpected result code into an exception with the connection's latest message.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace torvixer::server {
namespace {

/// How long to wait for another process that uses the same file.
constexpr int kBusyTimeoutMilliseconds = 5000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int bindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const auto& text = std::get<std::string>(parameter);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the parameters must outlive
    // the statement, as they do in run().
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Ask for the text before the byte count, since the conversion to text can change the
        // length. A NULL column gives a null pointer and 0 bytes, hence an empty string.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands back a connection even when opening fails. Owning it before the check
    // gets it closed and lets check() read its message.
    connection.reset(opened);
    check(result, SQLITE_OK);
    sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
}

std::vector<Database::Row> Database::run(const char* sql, const std::vector<Parameter>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in the text is run, as the tail is not asked for.
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr), SQLITE_OK);
    const Statement statement(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1, hence the increment before use.
    int index = 0;
    for (const Parameter& parameter : parameters)
        check(bindParameter(prepared, ++index, parameter), SQLITE_OK);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(readRow(prepared));
    // The loop also ends on an error, and only SQLITE_DONE means that the statement finished.
    check(result, SQLITE_DONE);
    return rows;
}

std::string Database::value(const char* sql, const std::vector<Parameter>& parameters) {
    const std::vector<Row> rows = run(sql, parameters);
    return rows.empty() ? std::string() : rows.front().front();
}

void Database::transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so any wait for another process comes before work() has
    // begun. SQLite refuses a BEGIN within a transaction, so these calls cannot be nested.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Not through run(), which would throw if the rollback failed and so hide the first error.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(int result, int expected) const {
    if (result != expected)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace torvixer::server
