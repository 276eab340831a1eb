#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace torvixer::server {

/// One SQLite connection, for one thread at a time. Values reach a statement only as bound parameters.
/// Every failure throws std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string>;
    /// Each column as text; empty for NULL.
    using Row = std::vector<std::string>;

    explicit Database(const std::string& file);

    std::vector<Row> run(const char* sql, const std::vector<Parameter>& parameters = {});
    /// The first column of the first row; empty when there is none.
    std::string value(const char* sql, const std::vector<Parameter>& parameters = {});
    /// Keeps everything that `work` does, or nothing if it throws.
    void transaction(const std::function<void()>& work);

private:
    void check(int result, int expected) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace torvixer::server
