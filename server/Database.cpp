#include "server/Database.h"

#include <sqlite3.h>

#include <cstring>

namespace server {

namespace {

/// How long to wait for another program that is writing to the same file.
constexpr int BusyMilliseconds = 1000;

/// An extended result code carries its primary code in its low byte.
constexpr int PrimaryCodeMask = 0xff;

/// Whether the failure came from reading or writing the file, whose reason the system then knows
/// better. Not so for a file that can't be opened, after which SQLite may have tried others.
bool isFileFailure(int result) {
    const int primary = result & PrimaryCodeMask;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

} // namespace

int Database::Row::nextInt() {
    return sqlite3_column_int(statement_, column_++);
}

std::string Database::Row::nextText() {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column_));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column_++));
    return text ? std::string(text, size) : "";
}

Database::Database(const std::filesystem::path& file)
    : name_(file.string()), connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(name_.c_str(), &connection);
    connection_.reset(connection);
    check(result, SQLITE_OK);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // With a write-ahead log a commit outlives the process without waiting for the disk, which
    // would hold up every match on the server.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

void Database::run(const char* sql, Arguments arguments, const std::function<void(Row)>& onRow) {
    // A statement that is not reset keeps its lock on the file.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepare(sql),
                                                                          sqlite3_reset);
    int index = 0;
    for (const auto& argument : arguments) {
        const auto* text = std::get_if<std::string_view>(&argument);
        check(text ? sqlite3_bind_text(statement.get(), ++index, text->data(),
                                       static_cast<int>(text->size()), SQLITE_STATIC)
                   : sqlite3_bind_int(statement.get(), ++index, std::get<int>(argument)),
              SQLITE_OK);
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (onRow) {
            onRow(Row(statement.get()));
        }
    }
    check(result, SQLITE_DONE);
}

void Database::transact(const std::function<void()>& work) {
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Unchecked: after some errors SQLite has already rolled back by itself.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::prepare(const char* sql) {
    auto entry = statements_.find(sql);
    if (entry == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr), SQLITE_OK);
        entry = statements_.try_emplace(sql, statement, sqlite3_finalize).first;
    }
    return entry->second.get();
}

void Database::check(int result, int expected) const {
    if (result == expected) {
        return;
    }
    std::string message =
        "cannot use the database " + name_ + ": " + sqlite3_errmsg(connection_.get());
    // SQLite says no more than "disk I/O error" for a full disk.
    if (const int reason = sqlite3_system_errno(connection_.get());
        reason != 0 && isFileFailure(result)) {
        message += std::string(" (") + std::strerror(reason) + ")";
    }
    throw DatabaseError(message);
}

} // namespace server
