#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A small RAII layer over SQLite's C API: a connection, a statement that
// binds, steps and resets, and a transaction that rolls back unless
// committed. Every value reaches SQL through a bound parameter, never by
// pasting text into a statement.
//
// Why the C API: among the C++ wrappers Debian 12 packages
// (`apt-cache search sqlite c++`: libsqlitecpp-dev, libvsqlitepp-dev,
// libsoci-sqlite3, libpocodatasqlite, libcppdb-sqlite3, and wxSQLite3 for
// wxWidgets programs), none is in the MinGW cross-build's reach, the
// larger ones bring a whole database-access framework, and each hides part
// of what a store of health data must see: the extended result code of
// every call (SQLITE_BUSY, SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_FULL each
// say something different to the practitioner), the open flags, the busy
// timeout and the online backup API. These hundred lines keep all of it.

struct sqlite3;
struct sqlite3_stmt;

namespace orvane::cases {

// A failed call: SQLite's extended result code and its English text (never
// shown to the practitioner: the store turns the code into a French reason).
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }
    // The primary code (SQLITE_BUSY for SQLITE_BUSY_SNAPSHOT...).
    int primary() const { return code_ & 0xFF; }

private:
    int code_;
};

class Database {
public:
    // Opens `file` with sqlite3_open_v2's `flags`; throws SqliteError.
    Database(const std::filesystem::path& file, int flags);
    ~Database();
    Database(Database&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Database& operator=(Database&&) = delete;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs statements without parameters (the schema, pragmas).
    void execute(std::string_view sql);
    // Waits up to `milliseconds` for another connection's lock.
    void setBusyTimeout(int milliseconds);
    // The first column of the first row of a statement without parameters.
    std::int64_t integer(std::string_view sql);
    std::string text(std::string_view sql);
    bool readOnly() const;
    sqlite3* handle() const { return handle_; }
    // Throws SqliteError for `code` unless it is SQLITE_OK.
    void check(int code) const;

private:
    sqlite3* handle_ = nullptr;
};

class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQL's "?1".
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t value);
    // True while a row is there to read; throws SqliteError on failure.
    bool step();
    // Runs a statement that returns no row.
    void run();
    // Ready to bind and step again; the bindings stay.
    void reset();

    std::int64_t integer(int column) const;
    std::string_view text(int column) const;  // valid until the next step
    bool isNull(int column) const;

private:
    Database& database_;
    sqlite3_stmt* handle_ = nullptr;
};

// BEGIN IMMEDIATE: the write lock is taken at once, waiting on the busy
// timeout, so that two writers never deadlock upgrading a read lock.
// Rolled back unless commit() ran.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& database_;
    bool open_ = true;
};

}  // namespace orvane::cases
