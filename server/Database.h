#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The database could not be opened, read or written.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An SQLite file. Statements are fixed texts, prepared once; values are only ever bound.
class Database {
public:
    using Arguments = std::initializer_list<std::variant<int, std::string_view>>;

    /// One row of a result, read from left to right.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

        int nextInt();
        std::string nextText();

    private:
        sqlite3_stmt* statement_;
        int column_ = 0;
    };

    explicit Database(const std::filesystem::path& file);

    /// `sql` must be a literal: its address is what the prepared statement is kept under.
    void run(const char* sql, Arguments arguments = {}, const std::function<void(Row)>& onRow = {});

    /// Commits all that `work` does, or nothing of it when it throws.
    void transact(const std::function<void()>& work);

private:
    sqlite3_stmt* prepare(const char* sql);
    void check(int result, int expected) const;

    std::string name_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
};

} // namespace server
